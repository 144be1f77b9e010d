#pragma once
// Which screens the analyzer's screenshot walk visits after a run, chosen by the "What to record"
// settings and the results present.

#include <functional>
#include <string>
#include <vector>

namespace SpectrumScreens {

using SettingIsOn = std::function<bool(const std::string& id)>;

// In the order of the walk: 372, 355, 356, 2, 66.
std::vector<int> ChooseScreenshotScreens(const SettingIsOn& isOn, bool hasGnss, bool hasSpectrum);

}  // namespace SpectrumScreens
