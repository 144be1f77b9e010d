#pragma once
// Most-significant-bit-first bit packer for RTCM 3 message bodies.

#include <cstdint>
#include <string>

namespace GnssSim {

class BitWriter {
 public:
  void Unsigned(std::uint64_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) Bit(static_cast<unsigned>((value >> i) & 1u));
  }
  // Two's complement in `bits` bits.
  void Signed(std::int64_t value, int bits) { Unsigned(static_cast<std::uint64_t>(value), bits); }
  void Text(const std::string& text) {
    for (unsigned char c : text) Unsigned(c, 8);
  }
  // The bytes written so far, the last one padded with zero bits.
  std::string Bytes() const { return bytes_; }
  std::size_t BitCount() const { return bitCount_; }

 private:
  void Bit(unsigned bit) {
    if (bitCount_ % 8 == 0) bytes_.push_back('\0');
    if (bit) bytes_.back() = static_cast<char>(bytes_.back() | (0x80 >> (bitCount_ % 8)));
    ++bitCount_;
  }

  std::string bytes_;
  std::size_t bitCount_ = 0;
};

}  // namespace GnssSim
