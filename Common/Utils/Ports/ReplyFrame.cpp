#include "Utils/Ports/ReplyFrame.h"

#include <algorithm>
#include <cstring>

namespace Communication {

bool SplitReplyFrame(const char* bytes, std::size_t length, ReplyFrame& frame) {
  frame = ReplyFrame();
  if (bytes == nullptr) return false;
  frame.error = length < 2 || std::strncmp(bytes, "RE", 2) != 0;
  if (length < 8 || bytes[5] != '%') return false;
  const char* end = bytes + length;
  const char* close = std::find(bytes + 6, end, '%');
  if (close == end) return false;
  frame.tag.assign(bytes + 6, close);
  frame.text.assign(close + 1, end);
  return true;
}

}  // namespace Communication
