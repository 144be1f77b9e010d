#pragma once
// The antenna screens register as the settings screens do (style 8, flag 0, the title as its
// captions' context) and share their caption helper.

#include "Screens/SettingsScreens/SettingsScreenRegistration.h"

namespace AntennaScreens {

using SettingsScreens::RegisterSettingsScreen;
using SettingsScreens::Text;
using SettingsScreens::Untranslated;

}  // namespace AntennaScreens
