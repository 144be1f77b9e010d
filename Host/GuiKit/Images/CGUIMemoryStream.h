#pragma once
// A read-only view of bytes in memory for the image decoders; it copies nothing, so the bytes
// must outlive it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

class CGUIMemoryStream {
 public:
  CGUIMemoryStream(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  const uint8_t* GetData() const { return data_; }
  std::size_t GetSize() const { return size_; }
  std::size_t GetPosition() const { return position_; }
  void Rewind() { position_ = 0; }
  // Copies up to `count` bytes from the current position; answers how many were copied.
  std::size_t Read(void* target, std::size_t count) {
    std::size_t n = std::min(count, size_ - position_);
    if (n > 0) std::memcpy(target, data_ + position_, n);
    position_ += n;
    return n;
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};
