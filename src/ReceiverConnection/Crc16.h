#pragma once
// CRC-16 with the polynomial 0x1021, most significant bit first, no reflection, no final XOR, and
// a start value chosen by the caller (the block download chains it from block to block). From 0 it
// is CRC-16/XMODEM.

#include <cstddef>
#include <cstdint>

namespace WQRM {

std::uint16_t Crc16(std::uint16_t start, std::uint8_t byte);
// Low byte first, then high byte.
std::uint16_t Crc16(std::uint16_t start, std::uint16_t value16);
std::uint16_t Crc16(std::uint16_t start, const void* bytes, std::size_t length);

}  // namespace WQRM
