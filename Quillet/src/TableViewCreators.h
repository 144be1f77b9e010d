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

// Builds the view of one table creator through `views`, which must be a live factory: the export
// keeps one before it registers any creator, so a creator never runs without it. The exception of
// a translator that fails (an empty function object throws boost::bad_function_call) leaves the
// creator and the caller's request; no view is returned.
Settings::ISettingView* BuildTableView(const ViewCreatorSpec& spec,
                                       Settings::Factory::ISettingViewFactory* views,
                                       const Settings::SettingsTranslator& translate);

}  // namespace Quillet::Views
