#include "ReceiverData/Parsers/FrameChecksums.h"

#include <array>

namespace {

std::uint8_t RotateLeft2(std::uint8_t value) {
  return static_cast<std::uint8_t>((value << 2) | (value >> 6));
}

std::array<std::uint16_t, 256> MakeCrc16Table() {
  std::array<std::uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    std::uint16_t crc = static_cast<std::uint16_t>(i << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    table[i] = crc;
  }
  return table;
}

char HexDigit(unsigned value) { return "0123456789ABCDEF"[value & 0x0F]; }

}  // namespace

std::uint8_t Checksum8(const void* bytes, int length) {
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  std::uint8_t value = 0;
  for (int i = 0; i < length; ++i) value = static_cast<std::uint8_t>(RotateLeft2(value) ^ p[i]);
  return RotateLeft2(value);
}

std::uint16_t Checksum8Hex(const void* bytes, int length) {
  const std::uint8_t value = Checksum8(bytes, length);
  const auto high = static_cast<std::uint8_t>(HexDigit(value >> 4));
  const auto low = static_cast<std::uint8_t>(HexDigit(value));
  return static_cast<std::uint16_t>(high | (low << 8));
}

std::uint16_t Crc16CcittFrom(std::uint16_t start, const void* bytes, std::size_t length) {
  static const std::array<std::uint16_t, 256> table = MakeCrc16Table();
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  std::uint16_t crc = start;
  for (std::size_t i = 0; i < length; ++i) {
    crc = static_cast<std::uint16_t>((crc << 8) ^ table[((crc >> 8) ^ p[i]) & 0xFF]);
  }
  return crc;
}

std::uint16_t Crc16Ccitt(const void* bytes, int length) {
  return length <= 0 ? 0 : Crc16CcittFrom(0, bytes, static_cast<std::size_t>(length));
}

bool IsFrameTextByte(unsigned char byte) {
  if (byte == 0x0A || byte == 0x0D) return true;
  return byte >= 0x20 && byte != 0x7F;
}
