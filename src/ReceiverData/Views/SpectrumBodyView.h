#pragma once
// A bounded view of the body of the receiver's spectrum message: n (the byte at body offset 4)
// signed 16-bit values from offset 6, then n bytes and n more bytes. Bytes 0 to 3 and 5 are
// header values the spectrum listener reads itself.

#include <cstdint>

#include "ReceiverData/Views/MessageArray.h"

namespace WQRM {

struct SpectrumBodyView {
  std::int32_t valid = 0;
  const char* body = nullptr;
  MessageArray<BodyElement<2>> levels;
  MessageArray<ByteElement> second;
  MessageArray<ByteElement> third;

  // Element i of the arrays; out of range throws "array index out of range".
  std::int16_t LevelAt(std::int32_t i) const;
  std::uint8_t SecondAt(std::int32_t i) const { return second.at(i)->bytes[0]; }
  std::uint8_t ThirdAt(std::int32_t i) const { return third.at(i)->bytes[0]; }
};

// Clears the view; for a frame with a body sets valid and the three arrays. A body too short for
// the arrays its count announces gives arrays cut to what the body holds.
void MakeSpectrumBodyView(SpectrumBodyView& view, const char* frame, int frameLength);

}  // namespace WQRM
