#pragma once
// Counts the settings models set up and closed (SetupSettingsModel, CloseSettingsModel): a cache
// of setting objects made under one model compares it to know that the model it was made under
// is gone, where the model's address alone could be taken again by the next one.

namespace Settings {

unsigned long long GetSettingsModelGeneration();

}  // namespace Settings
