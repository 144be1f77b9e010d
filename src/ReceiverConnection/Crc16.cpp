#include "ReceiverConnection/Crc16.h"

#include <array>

namespace WQRM {
namespace {

std::array<std::uint16_t, 256> MakeTable() {
  std::array<std::uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    std::uint16_t value = static_cast<std::uint16_t>(i << 8);
    for (int bit = 0; bit < 8; ++bit) {
      value = static_cast<std::uint16_t>((value & 0x8000) != 0 ? (value << 1) ^ 0x1021 : value << 1);
    }
    table[i] = value;
  }
  return table;
}

const std::array<std::uint16_t, 256>& Table() {
  static const std::array<std::uint16_t, 256> table = MakeTable();
  return table;
}

}  // namespace

std::uint16_t Crc16(std::uint16_t start, std::uint8_t byte) {
  return static_cast<std::uint16_t>((start << 8) ^ Table()[((start >> 8) ^ byte) & 0xFF]);
}

std::uint16_t Crc16(std::uint16_t start, std::uint16_t value16) {
  const std::uint16_t low = Crc16(start, static_cast<std::uint8_t>(value16 & 0xFF));
  return Crc16(low, static_cast<std::uint8_t>(value16 >> 8));
}

std::uint16_t Crc16(std::uint16_t start, const void* bytes, std::size_t length) {
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  for (std::size_t i = 0; i < length; ++i) start = Crc16(start, p[i]);
  return start;
}

}  // namespace WQRM
