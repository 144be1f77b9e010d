#pragma once
// The pure mappings from measured values to the status-bar icons and the LED levels, kept apart
// from the buttons so that every threshold can be checked as a table.

#include <string>

namespace StatusBarThresholds {

// Display-and-audio: volume icon 4 to 7, brightness icon 0 to 2.
int VolumeIndex(int volume);
int BrightnessIndex(int brightness);
// The backlight percentage a brightness setting gives: 15 + 0.85 x brightness, cut towards zero.
int BacklightOf(int brightness);
// Battery: 1 charging (flags 4 and 3), 0 external power (flag 4), 2 battery only.
int PowerState(bool flag4, bool flag3);
int BatteryIndex(int powerState);
// "37°C" for 36.5; empty for NaN.
std::wstring TemperatureText(double degrees);
// GSM: the signal icon of a level in dBm (999: no measurement).
int GsmIndex(int dbm);
// UHF receive: the icon of a level text ("-95dBm"); 3 without a text.
int UhfReceiveIndex(const std::wstring& level);
int UhfReceiveIndexOf(int dbm);
// UHF transmit: the icon of an output power setting.
int UhfTransmitIndex(int outputPower);
// Wi-Fi: the icon of a level in dBm.
int WifiIndex(int dbm, bool hasNetworks);
// The front-LED brightness a level 0 to 10 gives; other levels pass unchanged.
int LedBrightness(int level);

}  // namespace StatusBarThresholds
