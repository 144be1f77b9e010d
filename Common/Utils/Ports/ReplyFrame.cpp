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

bool SplitReplyLine(const std::string& reply, std::string& tag, std::string& body, bool& positive) {
  tag.clear();
  body = reply;
  positive = false;
  if (reply.compare(0, 2, "RE") != 0 && reply.compare(0, 2, "ER") != 0) return false;
  const std::size_t open = reply.find('%');
  if (open == std::string::npos) return false;
  const std::size_t close = reply.find('%', open + 1);
  if (close == std::string::npos) return false;
  tag = reply.substr(open + 1, close - open - 1);
  const std::size_t end = reply.find_first_of("\r\n", close + 1);
  body = reply.substr(close + 1, end == std::string::npos ? std::string::npos : end - close - 1);
  positive = reply.compare(0, 2, "RE") == 0;
  return true;
}

}  // namespace Communication
