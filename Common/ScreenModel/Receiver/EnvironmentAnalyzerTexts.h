#pragma once
// The one-line summaries of the settings an environment measurement runs with, shown under
// "Spectrum settings:", "GNSS settings:" and "Power settings:". Fixed English labels; only the
// setting values are rendered by the settings framework. Built from the settings on each call.

#include <string>

namespace SCREEN_MODEL {

std::wstring GetSpectrumSettingsText();
std::wstring GetGnssSettingsText();
std::wstring GetPowerSettingsText();

}  // namespace SCREEN_MODEL
