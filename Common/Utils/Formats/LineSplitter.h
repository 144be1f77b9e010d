#pragma once
// Cuts a received byte stream into text lines. Each carriage return or line feed ends a line;
// a run of them counts as one end, but a line end split across two calls can deliver an empty
// line. The unfinished line stays buffered for the next call.

#include <boost/function.hpp>

#include <vector>

namespace Util {

class LineSplitter {
 public:
  // The line's first character and its length, without the line end.
  using LineCallback = boost::function<void(const char*, int)>;

  LineSplitter() = default;
  explicit LineSplitter(LineCallback callback) : callback_(std::move(callback)) {}

  void SetCallback(LineCallback callback) { callback_ = std::move(callback); }
  // Delivers every completed line; an empty callback makes it throw boost::bad_function_call.
  void Feed(const char* data, int length);
  // The unfinished line.
  const std::vector<char>& Pending() const { return buffer_; }

 private:
  std::vector<char> buffer_;
  LineCallback callback_;
};

}  // namespace Util
