#pragma once
// Checksums of receiver frames (two id characters, three upper-case hexadecimal length
// characters, body).

#include <cstddef>
#include <cstdint>

// Start with 0; for every byte rotate the 8-bit value left by two and XOR the byte; rotate once
// more after the last byte. A frame whose last byte is this value over the bytes before it checks
// to 0 as a whole. "abc" gives 0xF3.
std::uint8_t Checksum8(const void* bytes, int length);

// The Checksum8 value as two upper-case hexadecimal characters, the first (high nibble) in the
// low byte of the answer.
std::uint16_t Checksum8Hex(const void* bytes, int length);

// CRC-16, polynomial 0x1021, most significant bit first, initial value 0, no reflection, no final
// XOR. Frames store it low byte first.
std::uint16_t Crc16Ccitt(const void* bytes, int length);
// The same CRC continued from a start value (downloads chain it from block to block).
std::uint16_t Crc16CcittFrom(std::uint16_t start, const void* bytes, std::size_t length);

// Bytes that may stand in a text body: all but 0x00-0x09, 0x0B, 0x0C, 0x0E-0x1F and 0x7F.
bool IsFrameTextByte(unsigned char byte);
