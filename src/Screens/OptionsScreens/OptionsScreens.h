#pragma once
// The ids and titles of the four application options screens, for the screens that open them
// and for tests.

namespace OptionsScreens {

constexpr int kActionScreenManagementId = 3;    // "AS Manager"
constexpr int kApplicationSetupId = 10;         // "Application Setup"
constexpr int kAudioNavigationParamId = 13;     // "Audio Guidance"
constexpr int kSettingsModelOptionsId = 247;    // "Application Options"
// Opened by "AS Manager" to try the action screen's panels without the standard action screen.
constexpr int kSecondaryActionScreenId = 354;

}  // namespace OptionsScreens
