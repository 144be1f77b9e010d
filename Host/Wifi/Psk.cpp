#include "Wifi/Psk.h"

#include <openssl/evp.h>

namespace Host {
namespace Wifi {

bool DerivePsk(const std::string& passPhrase, const std::string& ssid, PskBytes& psk) {
  if (passPhrase.size() < 8 || passPhrase.size() > 63 || ssid.empty() || ssid.size() > 32) return false;
  return PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                                reinterpret_cast<const unsigned char*>(ssid.data()), static_cast<int>(ssid.size()),
                                4096, static_cast<int>(psk.size()), psk.data()) == 1;
}

std::string HexText(const std::uint8_t* bytes, std::size_t count) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
  }
  return text;
}

}  // namespace Wifi
}  // namespace Host
