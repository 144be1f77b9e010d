#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace SpacialReferencing::Grids {

// Numbers stored in a grid file. Files are little-endian (the EGM96 grid big-endian); values
// may sit at any alignment, so they are copied out byte by byte.
template <typename T>
T loadLittle(const unsigned char* at) {
  static_assert(std::is_trivially_copyable_v<T>);
  unsigned char bytes[sizeof(T)];
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::memcpy(bytes, at, sizeof(T));
#else
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = at[sizeof(T) - 1 - i];
#endif
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

template <typename T>
T loadBig(const unsigned char* at) {
  unsigned char bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = at[sizeof(T) - 1 - i];
  return loadLittle<T>(bytes);
}

// Bounds-checked reading of a file header: every field is tested against the file's size in
// 64-bit arithmetic before it is read, so a short or crafted file is refused, never overrun.
class ByteReader {
 public:
  ByteReader(const unsigned char* data, std::uint64_t size) : data_(data), size_(size) {}

  std::uint64_t size() const { return size_; }
  bool has(std::uint64_t offset, std::uint64_t length) const {
    return data_ != nullptr && offset <= size_ && length <= size_ - offset;
  }

  template <typename T>
  bool read(std::uint64_t offset, T& value) const {
    if (!has(offset, sizeof(T))) return false;
    value = loadLittle<T>(data_ + offset);
    return true;
  }

  // True when the bytes at offset are exactly text.
  bool matches(std::uint64_t offset, std::string_view text) const {
    return has(offset, text.size()) && std::memcmp(data_ + offset, text.data(), text.size()) == 0;
  }

 private:
  const unsigned char* data_;
  std::uint64_t size_;
};

}  // namespace SpacialReferencing::Grids
