/*
 * Limits the widths and precisions of printf-style and boost.format texts to the header's bounds.
 * One path builds a fresh conversion from a placeholder's body and copies only the parts it
 * recognises. The other scans a finished format and rewrites oversized digit runs in place; the
 * copying variants run that same scan on a copy, so the caller's text stays unchanged.
 */
#include "Utils/Formats/FormatBounds.h"


#include <algorithm>
#include <cwchar>


namespace Util {
namespace {

bool IsWideDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The digits from `pos` on as a number that stops growing past the bound (so no overflow).
int ReadBoundedNumber(const std::wstring& text, std::size_t& pos, int bound, bool& clamped) {
  int value = 0;
  for (; pos < text.size() && IsWideDigit(text[pos]); ++pos) {
    // Once past the bound the value stands still, but the loop still moves `pos` over the
    // remaining digits, so the caller goes on after the whole number. With bound 64, "9999" stops
    // at 99 and gives 64.
    if (value <= bound) value = value * 10 + (text[pos] - L'0');
  }
  if (value > bound) {
    clamped = true;
    return bound;
  }
  return value;
}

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
  // Nine digits fit even a 32-bit long; ten may not.
  bool over = digits > 9;
  if (!over) {
    long value = 0;
    for (std::size_t i = first; i < end; ++i) value = value * 10 + (text[i] - '0');
    over = value > limit;
  }
  if (!over) return false;
  const std::string replacement = std::to_string(limit);
  text.replace(first, digits, String(replacement.begin(), replacement.end()));
  // The text may have become shorter, so `end` is set anew for the caller's scan. With limit 17,
  // "00100" becomes "0017" and `end` lies after the 7.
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
      // Skips the second percent sign too, or it would be taken for the start of a conversion.
      ++i;
      continue;
    }
    if (format[i] == '|') ++i;  // boost.format's "%|spec|"
    // An argument position "N$" is not a width.
    std::size_t j = i;
    while (j < format.size() && IsDigit(format[j])) ++j;
    // In "%2$100d" the scan moves past "2$" and then clamps 100 to 64. Without the "$" the digits
    // are read again as flags and width.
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
  return clamped;
}

}  // namespace

// Body "-08.30l" with letter f gives "%-08.17f": flags "-0", width 8, precision cut from 30 to 17,
// and the l is dropped.
std::wstring BoundedPrintfConversion(const std::wstring& placeholderBody, wchar_t conversion) {
  static constexpr wchar_t kFlags[] = L"-+ #0";
  std::wstring spec = L"%";
  std::size_t pos = 0;
  // wcschr also finds the terminating zero of kFlags, so a zero character in the body has to be
  // ruled out separately.
  while (pos < placeholderBody.size() && placeholderBody[pos] != L'\0' &&
         std::wcschr(kFlags, placeholderBody[pos]) != nullptr)
    spec += placeholderBody[pos++];
  bool clamped = false;
  if (pos < placeholderBody.size() && IsWideDigit(placeholderBody[pos]))
    spec += std::to_wstring(ReadBoundedNumber(placeholderBody, pos, kMaxFormatWidth, clamped));
  if (pos < placeholderBody.size() && placeholderBody[pos] == L'.') {
    ++pos;
    spec += L'.';
    if (pos < placeholderBody.size() && IsWideDigit(placeholderBody[pos]))
      spec += std::to_wstring(ReadBoundedNumber(placeholderBody, pos, kMaxFormatPrecision, clamped));
  }
  spec += conversion;
  return spec;
}

int BoundedPrecision(int digits) { return std::clamp(digits, 0, kMaxFormatPrecision); }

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
