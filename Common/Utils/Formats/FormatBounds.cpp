#include "Utils/Formats/FormatBounds.h"

#include "Utils/Logging/Log.h"


namespace Util {
namespace {

template <typename Char>
bool IsDigit(Char c) {
  return c >= '0' && c <= '9';
}

template <typename Char>
bool IsFlag(Char c) {
  return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}

// Replaces the digit run [begin, end) by `limit` when its value is above it. Long runs are
// compared by length first, so no number is ever parsed into an overflowing integer.
template <typename String>
bool ClampRun(String& text, std::size_t begin, std::size_t& end, int limit) {
  std::size_t first = begin;
  while (first + 1 < end && text[first] == '0') ++first;  // leading zeros of the width are flags
  const std::size_t digits = end - first;
  bool over = digits > 9;
  if (!over) {
    long value = 0;
    for (std::size_t i = first; i < end; ++i) value = value * 10 + (text[i] - '0');
    over = value > limit;
  }
  if (!over) return false;
  const std::string replacement = std::to_string(limit);
  text.replace(first, digits, String(replacement.begin(), replacement.end()));
  end = first + replacement.size();
  return true;
}

template <typename String>
bool Bound(String& format, const char* what) {
  bool clamped = false;
  std::size_t i = 0;
  while ((i = format.find('%', i)) != String::npos) {
    ++i;
    if (i >= format.size()) break;
    if (format[i] == '%') {
      ++i;
      continue;
    }
    if (format[i] == '|') ++i;  // boost.format's "%|spec|"
    // An argument position "N$" is not a width.
    std::size_t j = i;
    while (j < format.size() && IsDigit(format[j])) ++j;
    if (j < format.size() && j > i && format[j] == '$') i = j + 1;
    while (i < format.size() && IsFlag(format[i])) ++i;
    std::size_t end = i;
    while (end < format.size() && IsDigit(format[end])) ++end;
    if (end > i) clamped |= ClampRun(format, i, end, kMaxFormatWidth);
    i = end;
    if (i < format.size() && format[i] == '.') {
      ++i;
      end = i;
      while (end < format.size() && IsDigit(format[end])) ++end;
      if (end > i) clamped |= ClampRun(format, i, end, kMaxFormatPrecision);
      i = end;
    }
  }
  if (clamped)
    Log(std::string("format text of ") + (what != nullptr ? what : "unknown origin") +
            ": width or precision beyond the display limits clamped",
        true, LogDefault);
  return clamped;
}

}  // namespace

bool BoundFormatText(std::wstring& format, const char* what) { return Bound(format, what); }
bool BoundFormatText(std::string& format, const char* what) { return Bound(format, what); }

std::wstring BoundedFormatText(const std::wstring& format, const char* what) {
  std::wstring copy = format;
  Bound(copy, what);
  return copy;
}

std::string BoundedFormatText(const std::string& format, const char* what) {
  std::string copy = format;
  Bound(copy, what);
  return copy;
}

}  // namespace Util
