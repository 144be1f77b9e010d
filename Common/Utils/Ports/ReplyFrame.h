#pragma once
// The one reading of a receiver reply frame: two id characters ("RE", or "ER" for an error),
// three length characters, "%", the tag of the command it answers, "%", then the reply text.
// Both the receiver connection's reply assembler and the plain port connection split replies
// with it; what each does with the text (joining parts, cutting at the line end) is its own.

#include <cstddef>
#include <string>

namespace Communication {

struct ReplyFrame {
  // The frame does not start with "RE".
  bool error = false;
  std::string tag;
  // Everything after the tag's closing "%", line end included.
  std::string text;
};

// False when the bytes are no frame: shorter than eight bytes, no "%" after the length, or no
// closing "%". `error` is set either way.
bool SplitReplyFrame(const char* bytes, std::size_t length, ReplyFrame& frame);

}  // namespace Communication
