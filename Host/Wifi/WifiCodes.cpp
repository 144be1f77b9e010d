#include "Wifi/WifiCodes.h"

#include <cstdio>

namespace Host {
namespace Wifi {

ScanCodes CodesOfScanFlags(const std::string& flags) {
  const auto has = [&](const char* text) { return flags.find(text) != std::string::npos; };
  ScanCodes codes;
  const bool aes = has("CCMP");
  if (has("WPA2-PSK") || has("RSN-PSK") || has("SAE")) {
    codes = {AuthWpa2Psk, aes ? PrivacyAes : PrivacyTkip};
  } else if (has("WPA2-EAP") || has("RSN-EAP")) {
    codes = {AuthWpa2, aes ? PrivacyAes : PrivacyTkip};
  } else if (has("WPA-PSK")) {
    codes = {AuthWpaPsk, aes ? PrivacyAes : PrivacyTkip};
  } else if (has("WPA-EAP")) {
    codes = {AuthWpa, aes ? PrivacyAes : PrivacyTkip};
  } else if (has("WEP")) {
    codes = {AuthOpen, PrivacyWep};
  }
  return codes;
}

std::string BssidText(const Bssid& bssid) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", bssid[0], bssid[1], bssid[2], bssid[3], bssid[4],
                bssid[5]);
  return text;
}

bool ParseBssid(const std::string& text, Bssid& bssid) {
  if (text.size() < 17) return false;
  for (int i = 0; i < 6; ++i) {
    unsigned value = 0;
    for (int d = 0; d < 2; ++d) {
      const char c = text[i * 3 + d];
      int digit = -1;
      if (c >= '0' && c <= '9') digit = c - '0';
      if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return false;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    if (i < 5 && text[i * 3 + 2] != ':') return false;
    bssid[i] = static_cast<std::uint8_t>(value);
  }
  return true;
}

bool IsZero(const Bssid& bssid) {
  for (std::uint8_t byte : bssid)
    if (byte != 0) return false;
  return true;
}

}  // namespace Wifi
}  // namespace Host
