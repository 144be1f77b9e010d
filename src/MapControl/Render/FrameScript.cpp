/*
 * Records drawing calls into separate streams: words for operations and their arguments, plus
 * vertices and texts that the words refer to by count. Replay walks these streams in step, so what
 * each Add method writes must match exactly what Replay reads for that operation, or everything
 * after it is misread. The pixel estimate and the image handles are kept alongside and take no
 * part in comparison.
 */
#include "FrameScript.h"

#include <cmath>
#include <cstring>
#include <cwchar>

namespace MapControl {

// Comparing bits means 0.0 and -0.0 differ, while a NaN with the same bits matches itself.
bool FrameScript::operator==(const FrameScript& other) const {
  // Vertices by their bits: a vertex compares equal only to itself drawn the same way.
  return words_ == other.words_ && texts_ == other.texts_ && vertices_.size() == other.vertices_.size() &&
         (vertices_.empty() ||
          std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(OpenGL::Vertex2)) == 0);
}

void FrameScript::Clear() {
  words_.clear();
  vertices_.clear();
  texts_.clear();
  texturedPixels_ = 0.0;
  images_.clear();
}

// Copying the bytes avoids reading an integer through a float pointer, which the language does not
// allow.
float FrameScript::FloatAt(std::size_t at) const {
  float value;
  std::memcpy(&value, &words_[at], sizeof value);
  return value;
}

void FrameScript::PushFloat(float value) {
  std::uint32_t word;
  std::memcpy(&word, &value, sizeof word);
  words_.push_back(word);
}

void FrameScript::Add(Op op, std::uint32_t word) {
  Add(op);
  words_.push_back(word);
}

void FrameScript::Add(Op op, float value) {
  Add(op);
  PushFloat(value);
}

void FrameScript::AddMatrix(const float* columnMajor16) {
  Add(Op::MultMatrix);
  for (int i = 0; i < 16; ++i) PushFloat(columnMajor16[i]);
}

// The key is split into two words, low half first; Replay skips both and takes the next handle
// from images_ instead.
void FrameScript::AddImage(Cartavel::IImageHandle* image, std::uint64_t pictureKey) {
  Add(Op::SetImage);
  words_.push_back(static_cast<std::uint32_t>(pictureKey));
  words_.push_back(static_cast<std::uint32_t>(pictureKey >> 32));
  images_.push_back(image);
}

void FrameScript::AddDrawImage(float x1, float y1, float x2, float y2) {
  Add(Op::DrawImage);
  for (float v : {x1, y1, x2, y2}) PushFloat(v);
  // The absolute value allows for swapped corners: (10, 10) to (0, 30) gives -10 times 20, counted
  // as 200 pixels.
  texturedPixels_ += std::abs(static_cast<double>(x2 - x1) * static_cast<double>(y2 - y1));
}

// `count` must not be negative, since it bounds the copy and later moves Replay's vertex position.
void FrameScript::AddPrimitives(int type, const OpenGL::Vertex2* vertices, int count) {
  Add(Op::DrawPrimitives);
  words_.push_back(static_cast<std::uint32_t>(type));
  words_.push_back(static_cast<std::uint32_t>(count));
  vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void FrameScript::AddText(float x, float y, const wchar_t* text) {
  Add(Op::DrawText);
  PushFloat(x);
  PushFloat(y);
  const std::size_t length = std::wcslen(text);
  texturedPixels_ += 100.0 * static_cast<double>(length);
  // The stored length leaves out the terminator: a text of 4 characters stores 4 but takes 5
  // places in texts_, and Replay advances by length + 1.
  words_.push_back(static_cast<std::uint32_t>(length));
  // With its terminating zero, so the replay hands out the text in place.
  texts_.append(text, length + 1);
}

}  // namespace MapControl
