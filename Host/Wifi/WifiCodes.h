#pragma once
// The 802.11 authentication-mode and privacy (encryption status) values the device's screens and
// files use, the mapping of wpa_supplicant's scan flags onto them, and BSSID texts.

#include <string>

#include "Wifi/IWifiService.h"

namespace Host {
namespace Wifi {

enum AuthMode : int { AuthOpen = 0, AuthShared = 1, AuthAutoSwitch = 2, AuthWpa = 3, AuthWpaPsk = 4, AuthWpaNone = 5,
                      AuthWpa2 = 6, AuthWpa2Psk = 7 };
enum Privacy : int { PrivacyWep = 0, PrivacyNone = 1, PrivacyTkip = 4, PrivacyAes = 6 };

struct ScanCodes {
  int authMode = AuthOpen;
  int privacy = PrivacyNone;
};
// "[WPA2-PSK-CCMP][ESS]" and the like.
ScanCodes CodesOfScanFlags(const std::string& flags);

// "AA:BB:CC:DD:EE:FF" (upper case) and back; the parser takes either case and needs 17 characters.
std::string BssidText(const Bssid& bssid);
bool ParseBssid(const std::string& text, Bssid& bssid);
bool IsZero(const Bssid& bssid);

}  // namespace Wifi
}  // namespace Host
