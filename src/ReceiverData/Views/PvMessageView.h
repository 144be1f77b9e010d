#pragma once
// A receiver "PV" message's body seen as an array of 45-byte records. A missing message or a
// body shorter than one record gives no records at all.

#include <cstddef>

#include "ReceiverData/Messages/MessageBody.h"

namespace WQRM {

class PvMessageView {
 public:
  static constexpr int kRecordSize = 45;

  PvMessageView() = default;
  // frame and length: the whole message (header, body, checksum byte).
  PvMessageView(const char* frame, int length) {
    if (frame == nullptr || length < 6) return;
    int bodyLength = length;
    const char* body = GetMessageBody(frame, bodyLength);
    if (body == nullptr || bodyLength < kRecordSize) return;
    count_ = bodyLength / kRecordSize;
    first_ = body;
  }

  int Count() const { return count_; }
  // Null when there are no records.
  const char* Record(int index) const {
    return index >= 0 && index < count_ ? first_ + static_cast<std::size_t>(index) * kRecordSize : nullptr;
  }

 private:
  int count_ = 0;
  const char* first_ = nullptr;
};

}  // namespace WQRM
