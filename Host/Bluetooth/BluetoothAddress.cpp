/*
 * Converts a 48-bit device address to and from its two text forms. Both parsers cut the text at
 * fixed places or at the colon and leave the digits to ParseHex, so a sign, a space or an empty
 * part is refused.
 */
#include "Bluetooth/BluetoothAddress.h"

#include <cctype>
#include <cstdio>

namespace Bluetooth {

namespace {

// Up to `maxDigits` hexadecimal digits of text[begin, end); empty for anything else.
std::optional<std::uint64_t> ParseHex(const std::string& text, std::size_t begin, std::size_t end,
                                      std::size_t maxDigits) {
  // The digit limit also keeps the value from overflowing: eight digits fill 32 bits at most.
  if (end <= begin || end - begin > maxDigits) return std::nullopt;
  std::uint64_t value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    // std::isxdigit is undefined for negative values, which a plain char may hold.
    const auto c = static_cast<unsigned char>(text[i]);
    if (!std::isxdigit(c)) return std::nullopt;
    const int digit = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
    value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  return value;
}

}  // namespace

// 0x001122AABBCC gives "00000011:22aabbcc".
std::string FormatSettingAddress(BtAddress address) {
  char text[24];
  std::snprintf(text, sizeof text, "%08x:%08x", static_cast<unsigned>((address >> 32) & 0xFFFFu),
                static_cast<unsigned>(address & 0xFFFFFFFFu));
  return text;
}

std::optional<BtAddress> ParseSettingAddress(const std::string& text) {
  // Splits at the first colon; a second one lands in the lower part and fails there as a
  // non-digit.
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const auto upper = ParseHex(text, 0, colon, 8);
  const auto lower = ParseHex(text, colon + 1, text.size(), 8);
  if (!upper || !lower) return std::nullopt;
  // The upper number may have eight digits, but the mask keeps only its low 16 bits.
  return ((*upper << 32) | *lower) & kAddressMask;
}

std::string FormatColonAddress(BtAddress address) {
  char text[24];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X",
                static_cast<unsigned>((address >> 40) & 0xFF), static_cast<unsigned>((address >> 32) & 0xFF),
                static_cast<unsigned>((address >> 24) & 0xFF), static_cast<unsigned>((address >> 16) & 0xFF),
                static_cast<unsigned>((address >> 8) & 0xFF), static_cast<unsigned>(address & 0xFF));
  return text;
}

std::optional<BtAddress> ParseColonAddress(const std::string& text) {
  // Six pairs and five colons; the fixed length keeps the indexing below in bounds.
  if (text.size() != 17) return std::nullopt;
  BtAddress address = 0;
  for (std::size_t group = 0; group < 6; ++group) {
    const std::size_t at = group * 3;
    if (group > 0 && text[at - 1] != ':') return std::nullopt;
    const auto byte = ParseHex(text, at, at + 2, 2);
    if (!byte) return std::nullopt;
    address = (address << 8) | *byte;
  }
  return address;
}

}  // namespace Bluetooth
