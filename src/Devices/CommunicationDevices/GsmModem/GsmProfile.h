#pragma once
// The GSM call profile of one SIM holder as the settings keep it
// ("Stng/Communication/GSM_GPRS/SimCard<n>/..."), and its texts for the profile screens.

#include <string>

namespace GsmDevice {

struct GsmProfile {
  std::wstring number;
  std::wstring pin;
  int sendTimeout = 2;      // seconds
  int receiveTimeout = 5;   // seconds
  int ggaValue = -1;        // -1: no GGA sentence
  bool toFixedLine = false;
};

// Slot 2 reads the second holder; any other value the first.
GsmProfile ReadGsmProfile(int slot);
// [0] number, [1] "MOBILE TO FIX" / "MOBILE TO MOBILE", [2] and [3] the time-outs as "N sec.".
void FillProfileTexts(const GsmProfile& profile, std::wstring* texts);

}  // namespace GsmDevice
