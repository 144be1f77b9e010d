#pragma once
// Which screens the analyzer's screenshot walk visits after a run, chosen by the "What to record"
// settings and the results present, and which of them are left out because no screen is
// registered under the id (the walk goes on without them).

#include <functional>
#include <string>
#include <vector>

namespace SpectrumScreens {

using SettingIsOn = std::function<bool(const std::string& id)>;

// In the order of the walk: 372, 355, 356, 2, 66.
std::vector<int> ChooseScreenshotScreens(const SettingIsOn& isOn, bool hasGnss, bool hasSpectrum);

// The ids that `isRegistered` knows, in order: a switch to a screen nobody registered would end the
// walk there, short of its return screen.
std::vector<int> KeepRegisteredScreens(const std::vector<int>& screens, const std::function<bool(int)>& isRegistered);

}  // namespace SpectrumScreens
