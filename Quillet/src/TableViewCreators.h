// The view creators of the view tables: one plain function per table creator, so that ids the
// tables give one creator register the same function. Each builds its view through the kept view
// factory in the fixed order: view, caption, format, then the short name or the columns and the
// choices.
#pragma once

#include <cstddef>

#include "Settings/Interfaces/SettingFactoryInterfaces.h"
#include "ViewData.h"

namespace Quillet::Views {

// The creator of kViewCreators[index].
Settings::SettingViewCreator TableViewCreatorOf(std::size_t index);

// Builds the view of one table creator. A translator that fails (an empty function object
// included) never throws out of here: the failure is logged and the view comes back empty, so
// the main program still gets a view of the kind it asked for. Null without a view factory.
Settings::ISettingView* BuildTableView(const ViewCreatorSpec& spec,
                                       Settings::Factory::ISettingViewFactory* views,
                                       const Settings::SettingsTranslator& translate);

}  // namespace Quillet::Views
