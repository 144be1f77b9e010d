/*
 * Turns measured levels and settings into icon numbers, texts and LED levels through stateless
 * functions; the ladders of limits take the first match, so their tests must stay in order.
 */
#include "Screens/StatusScreens/ButtonThresholds.h"

#include <cmath>
#include <cwchar>

#include "DeviceModel/GSM_Model/BaseGSMModel.h"

namespace StatusBarThresholds {

int VolumeIndex(int volume) { return volume <= 25 ? 4 : volume <= 50 ? 5 : volume <= 75 ? 6 : 7; }

int BrightnessIndex(int brightness) { return brightness <= 40 ? 0 : brightness <= 75 ? 1 : 2; }

// A brightness of 50 gives 15 + 42.5 = 57.5, so 57.
int BacklightOf(int brightness) { return static_cast<int>(15 + brightness * 0.85); }

int PowerState(bool flag4, bool flag3) { return !flag4 ? 0 : flag3 ? 1 : 2; }

int BatteryIndex(int powerState) { return powerState == 1 ? 1 : powerState == 2 ? 0 : 2; }

std::wstring TemperatureText(double degrees) {
  if (std::isnan(degrees)) return std::wstring();
  // Adding 0.5 before floor rounds halves upwards for negatives too: -1.5 becomes -1.
  return std::to_wstring(static_cast<long>(std::floor(degrees + 0.5))) + L"\u00B0C";
}

int GsmIndex(int dbm) {
  if (dbm != BaseGSMModel::kNoSignal && dbm < -111) return 7;
  return BaseGSMModel::SignalBars(dbm);
}

int UhfReceiveIndexOf(int dbm) {
  if (dbm <= -147) return 3;
  if (dbm <= -90) return 0;
  if (dbm <= -51) return 1;
  if (dbm <= -30) return 2;
  if (dbm <= -20) return 9;
  if (dbm <= -10) return 10;
  return 11;
}

int UhfReceiveIndex(const std::wstring& level) {
  if (level.empty()) return 3;
  // Without a 'd' the whole text is kept, since substr accepts npos as the length.
  const std::wstring number = level.substr(0, level.find(L'd'));
  wchar_t* end = nullptr;
  double dbm = std::wcstod(number.c_str(), &end);
  // A text that is no number counts as no signal, as 0 does.
  if (end == number.c_str() || dbm == 0 || std::isnan(dbm)) dbm = -147;
  // The cast drops the fraction: "-89.9dBm" becomes -89 and gives icon 1.
  return UhfReceiveIndexOf(static_cast<int>(dbm));
}

int UhfTransmitIndex(int outputPower) { return outputPower < 20 ? 5 : outputPower <= 27 ? 6 : 7; }

int WifiIndex(int dbm, bool hasNetworks) {
  // Level 0 or above counts as no reading and shares icon 3 with -85 and below.
  if (dbm >= 0 || !hasNetworks || dbm <= -85) return 3;
  return dbm <= -70 ? 0 : dbm <= -60 ? 1 : 2;
}

int LedBrightness(int level) {
  static const int table[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 192, 255};
  return level >= 0 && level <= 10 ? table[level] : level;
}

}  // namespace StatusBarThresholds
