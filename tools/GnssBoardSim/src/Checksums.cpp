/*
 * Computes the check values bit by bit, with no state kept between calls. The two hexadecimal
 * forms share FrameSum8 and differ only in letter case.
 */
#include "Checksums.h"

namespace GnssSim {

std::uint8_t FrameSum8(const std::string& bytes) {
  unsigned sum = 0;
  for (unsigned char c : bytes) {
    // Rotation within 8 bits: 0x81 shifted gives 0x204, or'ed with 0x02 and masked gives 0x06.
    sum = ((sum << 2) | (sum >> 6)) & 0xFFu;
    sum ^= c;
  }
  return static_cast<std::uint8_t>(((sum << 2) | (sum >> 6)) & 0xFFu);
}

std::string HexByte(unsigned value, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  return std::string{digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

std::string FrameSumHex(const std::string& bytes) { return HexByte(FrameSum8(bytes), true); }

std::string CommandSumHex(const std::string& bytes) { return HexByte(FrameSum8(bytes), false); }

std::uint16_t Crc16(const std::uint8_t* bytes, std::size_t size, std::uint16_t start) {
  unsigned crc = start;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= static_cast<unsigned>(bytes[i]) << 8;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000u) ? ((crc << 1) ^ 0x1021u) : (crc << 1);
    crc &= 0xFFFFu;
  }
  return static_cast<std::uint16_t>(crc);
}

// Passing one block's result as the next block's start gives the CRC of both blocks joined.
std::uint16_t Crc16(const std::string& bytes, std::uint16_t start) {
  return Crc16(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), start);
}

std::uint32_t Crc24q(const std::string& bytes) {
  std::uint32_t crc = 0;
  for (unsigned char c : bytes) {
    crc ^= static_cast<std::uint32_t>(c) << 16;
    for (int bit = 0; bit < 8; ++bit) {
      crc <<= 1;
      // The polynomial includes bit 24, so the xor also clears the bit just tested and the value
      // stays within 24 bits.
      if (crc & 0x1000000u) crc ^= 0x1864CFBu;
    }
  }
  return crc & 0xFFFFFFu;
}

std::uint8_t NmeaXor(const std::string& text) {
  unsigned sum = 0;
  for (unsigned char c : text) sum ^= c;
  return static_cast<std::uint8_t>(sum);
}

}  // namespace GnssSim
