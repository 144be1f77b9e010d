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

// The command language's reading of one reply line: it must begin "RE" or "ER"; the tag is the
// text between the first "%" and the next, the body what follows up to the first CR or LF (the
// length characters are not checked). False, with the tag empty and the whole reply as the body,
// for anything else. `positive` tells an "RE".
bool SplitReplyLine(const std::string& reply, std::string& tag, std::string& body, bool& positive);

}  // namespace Communication
