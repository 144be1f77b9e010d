#include "ReceiverData/Views/SpectrumBodyView.h"

#include <algorithm>

#include "ReceiverData/Messages/MessageBody.h"
#include "ReceiverData/Views/LittleEndian.h"

namespace WQRM {
namespace {

constexpr int kCountOffset = 4;
constexpr int kFirstArrayOffset = 6;

// The number of whole elements of size bytes that start at offset and end inside the body.
std::int32_t Fitting(int bodyLength, int offset, int count, int size) {
  if (offset >= bodyLength) return 0;
  return std::min(count, (bodyLength - offset) / size);
}

template <class T>
MessageArray<T> Slice(const char* body, int bodyLength, int offset, int count) {
  const std::int32_t fitting = Fitting(bodyLength, offset, count, static_cast<int>(sizeof(T)));
  if (fitting == 0) return {};
  return MessageArray<T>(reinterpret_cast<const T*>(body + offset), fitting);
}

}  // namespace

std::int16_t SpectrumBodyView::LevelAt(std::int32_t i) const {
  return static_cast<std::int16_t>(ReadU2(levels.at(i)->bytes, 0));
}

void MakeSpectrumBodyView(SpectrumBodyView& view, const char* frame, int frameLength) {
  view = SpectrumBodyView{};
  int length = frameLength;
  const char* body = GetMessageBody(frame, length);
  if (!body) return;
  view.valid = 1;
  view.body = body;
  if (length <= kCountOffset) return;
  // The count is outside data; the arrays never reach past the body whatever it says.
  const int n = ReadU1(body, kCountOffset);
  const int secondOffset = kFirstArrayOffset + 2 * n;
  const int thirdOffset = kFirstArrayOffset + 3 * n;
  view.levels = Slice<BodyElement<2>>(body, length, kFirstArrayOffset, n);
  view.second = Slice<ByteElement>(body, length, secondOffset, n);
  view.third = Slice<ByteElement>(body, length, thirdOffset, n);
}

}  // namespace WQRM
