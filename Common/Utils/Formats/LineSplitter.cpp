/*
 * Collects received bytes in a buffer and hands each completed line to the callback.
 */
#include "Utils/Formats/LineSplitter.h"

namespace Util {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void LineSplitter::Feed(const char* data, int length) {
  if (length <= 0) return;
  // What a finished call leaves holds no line end, so only the new bytes are scanned.
  const std::size_t scanStart = buffer_.size();
  buffer_.insert(buffer_.end(), data, data + length);
  std::size_t lineStart = 0;
  std::size_t i = scanStart;
  while (i < buffer_.size()) {
    if (!IsLineEnd(buffer_[i])) {
      ++i;
      continue;
    }
    callback_(buffer_.data() + lineStart, static_cast<int>(i - lineStart));
    while (i < buffer_.size() && IsLineEnd(buffer_[i])) ++i;
    lineStart = i;
  }
  // Erased only after the callbacks, whose pointers refer to this buffer.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(lineStart));
}

}  // namespace Util
