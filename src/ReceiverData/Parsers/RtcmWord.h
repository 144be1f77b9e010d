#pragma once
// 30-bit words of RTCM SC-104 version 2 in the six-of-eight byte form: five bytes per word,
// each "01" in its top bits and six word bits below, first-transmitted bit in bit 0.
// A word holds data bits d1..d24 in bits 29..6 and parity bits D25..D30 in bits 5..0.

#include <cstdint>

namespace RtcmWord {

constexpr std::uint32_t kDataMask = 0x3FFFFFC0;
constexpr int kBytesPerWord = 5;

// True when the byte has "01" in its two top bits.
inline bool IsWordByte(unsigned char byte) { return (byte & 0xC0) == 0x40; }

// Appends the six bits of one byte, restored to transmission order, below the word so far.
std::uint32_t AppendByte(std::uint32_t word, unsigned char byte);

// Assembles a word from five bytes.
std::uint32_t AssembleRtcmWord(const unsigned char* bytes);

// The six parity bits of the GPS navigation message (IS-GPS-200) for the data bits of the word
// and the last two parity bits of the previous word.
std::uint32_t ComputeParity(std::uint32_t word, bool d29Star, bool d30Star);

// True when bits 5..0 of the word equal the computed parity. The data bits must already be
// restored to normal polarity.
bool CheckGpsParity(std::uint32_t word, bool d29Star, bool d30Star);

}  // namespace RtcmWord
