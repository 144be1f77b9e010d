#pragma once
// A Bluetooth device address: the lower 48 bits of a 64-bit number. Two texts of it exist: the
// settings' "%08x:%08x" (upper 16 bits, then lower 32 bits) and the usual six colon-separated
// hexadecimal bytes ("00:11:22:AA:BB:CC") that BlueZ and libbluetooth use.

#include <cstdint>
#include <optional>
#include <string>

namespace Bluetooth {

using BtAddress = std::uint64_t;
constexpr BtAddress kAddressMask = 0xFFFFFFFFFFFFULL;

// "%08x:%08x"; zero gives "00000000:00000000".
std::string FormatSettingAddress(BtAddress address);
// The setting text; empty when it is not two hexadecimal numbers of at most eight digits joined
// by a colon.
std::optional<BtAddress> ParseSettingAddress(const std::string& text);

// "AA:BB:CC:DD:EE:FF", upper-case, most significant byte first.
std::string FormatColonAddress(BtAddress address);
// Accepts either case; empty for anything but six two-digit groups.
std::optional<BtAddress> ParseColonAddress(const std::string& text);

}  // namespace Bluetooth
