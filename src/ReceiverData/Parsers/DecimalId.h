#pragma once
// The decimal text of a numeric message id (RTCM message numbers), made on the stack: the id
// tables are looked up with it as a view, so no string is built per message.

#include <charconv>
#include <string_view>

class DecimalId {
 public:
  explicit DecimalId(unsigned value) {
    length_ = static_cast<std::size_t>(std::to_chars(text_, text_ + sizeof text_, value).ptr - text_);
  }
  std::string_view View() const { return {text_, length_}; }

 private:
  char text_[12] = {};
  std::size_t length_ = 0;
};
