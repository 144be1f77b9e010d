#include "ReceiverConnection/Crc16.h"

#include "ReceiverData/Parsers/FrameChecksums.h"

namespace WQRM {

// The frames' CRC-16 is the same polynomial and order; one table serves both.
std::uint16_t Crc16(std::uint16_t start, const void* bytes, std::size_t length) {
  return Crc16CcittFrom(start, bytes, length);
}

std::uint16_t Crc16(std::uint16_t start, std::uint8_t byte) { return Crc16(start, &byte, 1); }

std::uint16_t Crc16(std::uint16_t start, std::uint16_t value16) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value16 & 0xFF), static_cast<std::uint8_t>(value16 >> 8)};
  return Crc16(start, bytes, 2);
}

}  // namespace WQRM
