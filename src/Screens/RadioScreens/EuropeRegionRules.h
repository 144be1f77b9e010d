#pragma once
// The Europe band of the FQ915 module (868-870 MHz): which output-power setting a transmit
// frequency's sub-band uses, and the messages of the receive and transmit frequency check
// against the band and the module's channel spacing. A frequency text that is no whole number
// counts as out of band.

#include <string>
#include <vector>

namespace RadioScreens {

// Null outside 868000000-870000000 Hz.
const char* EuropeOutputPowerSetting(const std::wstring& txHz);
// No message when both frequencies fit; one for a frequency out of band (and no further test);
// else one per frequency off the spacing's raster.
std::vector<std::wstring> EuropeFrequencyMessages(const std::wstring& rxHz, const std::wstring& txHz, double spacingKhz);

}  // namespace RadioScreens
