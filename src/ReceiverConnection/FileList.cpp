#include "ReceiverConnection/FileList.h"

#include <boost/lexical_cast.hpp>

#include <limits>
#include <stdexcept>

namespace WQRM {
namespace {

// A cursor over the reply; every syntax error throws and ends the parse.
class Reader {
 public:
  // The reply is a NUL-terminated text: a NUL byte ends it.
  explicit Reader(const std::string& text) : text_(text.substr(0, text.find('\0'))) {}

  char At() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  bool AtEnd() const { return position_ >= text_.size(); }
  // Steps over `expected`; the text must go on after it.
  void Expect(char expected) {
    if (AtEnd()) throw std::runtime_error("end of string was reached");
    if (At() != expected) throw std::runtime_error("wrong char was waited");
    ++position_;
    if (AtEnd()) throw std::runtime_error("end of string was reached");
  }
  void SkipBlanks() {
    while (At() == ' ') ++position_;
  }
    // The characters up to (not including) `stop`, which must come.
  std::string Until(char stop) {
    const std::size_t end = text_.find(stop, position_);
    if (end == std::string::npos) throw std::runtime_error("end of string was reached");
    std::string part = text_.substr(position_, end - position_);
    position_ = end;
    return part;
  }
  void SeekListStart() {
    position_ = text_.find('{');
    if (position_ == std::string::npos) throw std::runtime_error("end of string was reached");
  }

 private:
  const std::string text_;
  std::size_t position_ = 0;
};

std::uint16_t DateNumber(const std::string& text) {
  unsigned value = 0;
  // A number that does not convert reads as 0; the parse goes on.
  if (!boost::conversion::try_lexical_convert(text, value) || value > 0xFFFF) return 0;
  return static_cast<std::uint16_t>(value);
}

FileListEntry ReadItem(Reader& in) {
  FileListEntry entry;
  in.SkipBlanks();
  entry.name = in.Until('=');
  in.Expect('=');
  in.SkipBlanks();
  in.Expect('{');
  in.SkipBlanks();
  const std::string size = in.Until(',');
  if (!boost::conversion::try_lexical_convert(size, entry.size)) entry.size = std::numeric_limits<std::int64_t>::max();
  in.Expect(',');
  in.SkipBlanks();
  std::uint16_t* fields[] = {&entry.time.year, &entry.time.month, &entry.time.day,
                             &entry.time.hour, &entry.time.minute, &entry.time.second};
  const char letters[] = {'Y', 'M', 'D', 'h', 'm', 's'};
  for (int i = 0; i < 6; ++i) {
    *fields[i] = DateNumber(in.Until(letters[i]));
    in.Expect(letters[i]);
  }
  if (in.At() != '}') throw std::runtime_error("wrong char was waited");
  return entry;
}

}  // namespace

bool ParseFileList(const std::string& reply, std::vector<FileListEntry>& out) {
  if (reply.empty()) return false;
  try {
    Reader in(reply);
    in.SeekListStart();
    in.Expect('{');
    // An empty board memory lists no file: "{}".
    in.SkipBlanks();
    if (in.At() == '}') return true;
    for (;;) {
      // Kept even when the text ends right after it: the list then fails, its entries stay.
      out.push_back(ReadItem(in));
      in.Expect('}');
      if (in.At() == '}') return true;
      in.Expect(',');
    }
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace WQRM
