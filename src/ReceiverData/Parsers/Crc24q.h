#pragma once
// CRC-24Q of RTCM version 3: polynomial 0x864CFB, 24 bits, initial value 0, no reflection, no
// final XOR.

#include <cstdint>

// Over the first bitLength bits of bytes, most significant bit of each byte first; a final
// partial byte is processed bit by bit.
std::uint32_t Crc24q(const void* bytes, int bitLength);
