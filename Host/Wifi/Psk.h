#pragma once
// The WPA pre-shared key of a pass phrase: PBKDF2-HMAC-SHA1 over the SSID, 4096 rounds, 256 bits.

#include <array>
#include <cstdint>
#include <string>

namespace Host {
namespace Wifi {

using PskBytes = std::array<std::uint8_t, 32>;

// False for a pass phrase outside 8..63 characters or an SSID outside 1..32 bytes.
bool DerivePsk(const std::string& passPhrase, const std::string& ssid, PskBytes& psk);
std::string HexText(const std::uint8_t* bytes, std::size_t count);

}  // namespace Wifi
}  // namespace Host
