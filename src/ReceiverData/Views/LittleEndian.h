/*
 * Builds each fixed-width reader on one byte loop, so results do not depend on the host's byte
 * order; no reader checks bounds, so the caller must ensure that offset plus width stays inside
 * the data.
 */
#pragma once
// Reading little-endian values from unaligned message bodies, byte by byte. Floats and doubles
// are reassembled bit for bit.

#include <cstdint>
#include <cstring>

namespace WQRM {

// Starts at the highest byte and shifts it up: 34 12 (hex) gives 0x12, then 0x1234. bytes must not
// exceed 8, or the top ones are shifted out.
inline std::uint64_t ReadLeBits(const void* data, int offset, int bytes) {
  const auto* p = static_cast<const unsigned char*>(data) + offset;
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

inline std::uint8_t ReadU1(const void* data, int offset) {
  return static_cast<std::uint8_t>(ReadLeBits(data, offset, 1));
}
inline std::int8_t ReadI1(const void* data, int offset) {
  return static_cast<std::int8_t>(ReadU1(data, offset));
}
inline std::uint16_t ReadU2(const void* data, int offset) {
  return static_cast<std::uint16_t>(ReadLeBits(data, offset, 2));
}
inline std::uint32_t ReadU4(const void* data, int offset) {
  return static_cast<std::uint32_t>(ReadLeBits(data, offset, 4));
}
inline std::int32_t ReadI4(const void* data, int offset) {
  return static_cast<std::int32_t>(ReadU4(data, offset));
}

// memcpy copies the bit pattern without breaking the aliasing rules.
inline float ReadF4(const void* data, int offset) {
  const std::uint32_t bits = ReadU4(data, offset);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline double ReadF8(const void* data, int offset) {
  const std::uint64_t bits = ReadLeBits(data, offset, 8);
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace WQRM
