#include "ReceiverData/Parsers/Crc24q.h"

#include <array>

namespace {

constexpr std::uint32_t kPolynomial = 0x864CFB;
constexpr std::uint32_t kMask = 0xFFFFFF;

std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t crc = i << 16;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 0x800000) ? ((crc << 1) ^ kPolynomial) : (crc << 1);
    }
    table[i] = crc & kMask;
  }
  return table;
}

}  // namespace

std::uint32_t Crc24q(const void* bytes, int bitLength) {
  static const std::array<std::uint32_t, 256> table = MakeTable();
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  std::uint32_t crc = 0;
  const int whole = bitLength / 8;
  for (int i = 0; i < whole; ++i) crc = ((crc << 8) ^ table[((crc >> 16) ^ p[i]) & 0xFF]) & kMask;
  const int rest = bitLength % 8;
  for (int bit = 0; bit < rest; ++bit) {
    const bool in = (p[whole] >> (7 - bit)) & 1u;
    const bool top = (crc & 0x800000) != 0;
    crc = (crc << 1) & kMask;
    if (in != top) crc ^= kPolynomial & kMask;
  }
  return crc;
}
