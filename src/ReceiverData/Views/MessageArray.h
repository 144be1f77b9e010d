#pragma once
// A bounded view of a receiver message body as an array of fixed-size elements, read in place:
// the data stays in the message, which must be held while the view is used. Elements are byte
// blocks (alignment 1), so no multi-byte value is ever read through a misaligned pointer; readers
// take the fields apart with the little-endian readers.

#include <cstdint>
#include <stdexcept>

namespace WQRM {

// One element of N bytes.
template <int N>
struct BodyElement {
  unsigned char bytes[N];
};

using ByteElement = BodyElement<1>;

template <class T>
class MessageArray {
 public:
  MessageArray() = default;
  // Both stored only when the pointer is not null.
  MessageArray(const T* data, std::int32_t count) {
    if (!data) return;
    data_ = data;
    count_ = count;
  }
  // Whole elements of a byte span; empty for a null pointer or a span shorter than one element.
  // A pointer to T itself takes the count form above.
  MessageArray(const void* data, int byteLength) {
    if (!data || byteLength < static_cast<int>(sizeof(T))) return;
    data_ = static_cast<const T*>(data);
    count_ = byteLength / static_cast<int>(sizeof(T));
  }

  std::int32_t size() const { return count_; }
  const T* data() const { return data_; }
  bool empty() const { return count_ == 0; }

  const T* at(std::int32_t i) const {
    if (i < 0 || i >= count_) throw std::out_of_range("array index out of range");
    return data_ + i;
  }

 private:
  std::int32_t count_ = 0;
  const T* data_ = nullptr;
};

// The "SS" body: one status byte per satellite and one more byte kept apart.
class StatusArray : public MessageArray<ByteElement> {
 public:
  StatusArray() = default;
  StatusArray(const void* data, std::int32_t count, std::uint8_t trailing)
      : MessageArray<ByteElement>(static_cast<const ByteElement*>(data), count), trailing_(trailing) {}
  std::uint8_t GetTrailingByte() const { return trailing_; }

 private:
  std::uint8_t trailing_ = 0;
};

// The body of a frame (header of five characters and a checksum byte removed) cut into elements.
template <class T>
MessageArray<T> MakeMessageArray(const char* frame, int frameLength);
StatusArray MakeStatusArray(const char* frame, int frameLength);

}  // namespace WQRM

#include "ReceiverData/Messages/MessageBody.h"

namespace WQRM {

template <class T>
MessageArray<T> MakeMessageArray(const char* frame, int frameLength) {
  if (!frame) return {};
  int length = frameLength;
  const char* body = GetMessageBody(frame, length);
  return MessageArray<T>(static_cast<const void*>(body), length);
}

inline StatusArray MakeStatusArray(const char* frame, int frameLength) {
  if (!frame) return {};
  int length = frameLength;
  const char* body = GetMessageBody(frame, length);
  if (length < 2) return {};
  return StatusArray(body, length - 1, static_cast<std::uint8_t>(body[length - 1]));
}

}  // namespace WQRM
