#include "ReceiverData/Parsers/Crc24q.h"

#include <array>

namespace {

constexpr std::uint32_t kPolynomial = 0x864CFB;
constexpr std::uint32_t kMask = 0xFFFFFF;

// The register is kept in the top 24 bits of a 32-bit word (its low byte always zero), so that
// four message bytes can be folded in at once from four tables: slicing by four, where the table
// of one byte at a time spent a dependent load per byte. tables[k][i] is the register after byte i
// followed by k zero bytes.
using Tables = std::array<std::array<std::uint32_t, 256>, 4>;

Tables MakeTables() {
  Tables tables{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t crc = i << 24;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 0x80000000u) ? ((crc << 1) ^ (kPolynomial << 8)) : (crc << 1);
    }
    tables[0][i] = crc;
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    for (std::uint32_t i = 0; i < 256; ++i) {
      const std::uint32_t previous = tables[k - 1][i];
      tables[k][i] = (previous << 8) ^ tables[0][previous >> 24];
    }
  }
  return tables;
}

}  // namespace

std::uint32_t Crc24q(const void* bytes, int bitLength) {
  static const Tables tables = MakeTables();
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  std::uint32_t crc = 0;  // the 24-bit register, shifted up by 8
  const int whole = bitLength / 8;
  int i = 0;
  for (; i + 4 <= whole; i += 4) {
    const std::uint32_t x = crc ^ (static_cast<std::uint32_t>(p[i]) << 24 | static_cast<std::uint32_t>(p[i + 1]) << 16 |
                                   static_cast<std::uint32_t>(p[i + 2]) << 8 | static_cast<std::uint32_t>(p[i + 3]));
    crc = tables[3][x >> 24] ^ tables[2][(x >> 16) & 0xFF] ^ tables[1][(x >> 8) & 0xFF] ^ tables[0][x & 0xFF];
  }
  for (; i < whole; ++i) crc = (crc << 8) ^ tables[0][(crc >> 24) ^ p[i]];
  crc >>= 8;
  const int rest = bitLength % 8;
  for (int bit = 0; bit < rest; ++bit) {
    const bool in = (p[whole] >> (7 - bit)) & 1u;
    const bool top = (crc & 0x800000) != 0;
    crc = (crc << 1) & kMask;
    if (in != top) crc ^= kPolynomial & kMask;
  }
  return crc;
}
