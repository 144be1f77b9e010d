#pragma once
// The check values of everything the simulated board sends or checks, computed here on their own
// (bitwise, no tables shared with anybody) so that a fault in the program's decoders is not
// mirrored by the simulator.

#include <cstddef>
#include <cstdint>
#include <string>

namespace GnssSim {

// Receiver frame sum: start 0; per byte rotate left by 2 within 8 bits, then xor the byte; one
// more rotation after the last byte.
std::uint8_t FrameSum8(const std::string& bytes);
// The same value as two upper-case hexadecimal characters (frames with a text checksum).
std::string FrameSumHex(const std::string& bytes);
// The same value as two lower-case hexadecimal characters (command lines after "@").
std::string CommandSumHex(const std::string& bytes);
// CRC-16, polynomial 0x1021, MSB first, no reflection, no final xor, from the given start value.
std::uint16_t Crc16(const std::string& bytes, std::uint16_t start = 0);
std::uint16_t Crc16(const std::uint8_t* bytes, std::size_t size, std::uint16_t start);
// CRC-24Q of RTCM 3 (polynomial 0x1864CFB, start 0).
std::uint32_t Crc24q(const std::string& bytes);
// NMEA 0183: xor of the characters between "$" and "*".
std::uint8_t NmeaXor(const std::string& text);

std::string HexByte(unsigned value, bool upper);

}  // namespace GnssSim
