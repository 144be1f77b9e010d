/*
 * Appends each value to one string, lowest byte first whatever the host's byte order. Wider
 * integers are built from U8 and floating-point values go through their bit patterns. Calls return
 * the writer itself, so fields chain in wire order.
 */
#pragma once
// Little-endian body writer for the board's binary messages (bodies are packed and unaligned).

#include <cstdint>
#include <cstring>
#include <string>

namespace GnssSim {

class ByteWriter {
 public:
  ByteWriter& U8(unsigned value) {
    bytes_.push_back(static_cast<char>(value & 0xFFu));
    return *this;
  }
  ByteWriter& I8(int value) { return U8(static_cast<unsigned>(value) & 0xFFu); }
  // U8 masks its argument, so the unshifted value may carry higher bits: 0x1234 goes out as 34 12.
  ByteWriter& U16(unsigned value) { return U8(value).U8(value >> 8); }
  ByteWriter& U32(std::uint32_t value) { return U16(value & 0xFFFFu).U16(value >> 16); }
  ByteWriter& I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
  ByteWriter& F32(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return U32(bits);
  }
  ByteWriter& F64(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace GnssSim
