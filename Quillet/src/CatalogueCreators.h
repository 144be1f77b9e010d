// The creator functions that the catalogue registers: one value creator per distinct
// (default, unit kind, value type), one item creator per item, and the view creators: the shared
// bare item view and empty value list, and the creators of the view tables.
// Each is a plain function without state that calls back into the kept factories.
#pragma once

#include "CatalogueData.h"
#include "Settings/Interfaces/SettingFactoryInterfaces.h"

namespace Quillet::Catalogue {

Settings::SettingObjectCreator ObjectCreatorOf(const CatalogueKey& key);

// Null for a slot without a view.
Settings::SettingViewCreator ViewCreatorOf(const ViewSpec& view);

}  // namespace Quillet::Catalogue
