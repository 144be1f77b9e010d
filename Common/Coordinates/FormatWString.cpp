#include "Coordinates/FormatWString.h"

#include "Utils/Formats/FormatBounds.h"

#include <cstdio>
#include <cwchar>
#include <vector>

// The wide formatter reports -1 both when the buffer is too small and on an encoding error, so
// the buffer grows only up to a bound; past it the text counts as not formattable.
std::wstring FormatWStringV(const wchar_t* format, va_list args) {
  if (format == nullptr) return std::wstring();
  // The formatter builds a whole padding or precision before it looks at the buffer's size, so a
  // format with a huge one costs its full size in memory and time: bound it first.
  const std::wstring bounded = Util::BoundedFormatText(std::wstring(format), "number format");
  for (size_t n = 256; n <= kMaxFormattedLength; n *= 2) {
    std::vector<wchar_t> buffer(n + 1, L'\0');
    va_list copy;
    va_copy(copy, args);
    const int written = std::vswprintf(buffer.data(), n, bounded.c_str(), copy);
    va_end(copy);
    if (written >= 0) return std::wstring(buffer.data(), static_cast<size_t>(written));
  }
  return std::wstring();
}

std::wstring FormatWString(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring text = FormatWStringV(format, args);
  va_end(args);
  return text;
}

std::string FormatString(const char* format, ...) {
  if (format == nullptr) return std::string();
  const std::string bounded = Util::BoundedFormatText(std::string(format), "number format");
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, bounded.c_str(), copy);
  va_end(copy);
  std::string text;
  if (needed >= 0 && static_cast<size_t>(needed) <= kMaxFormattedLength) {
    std::vector<char> buffer(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(buffer.data(), buffer.size(), bounded.c_str(), args);
    text.assign(buffer.data(), static_cast<size_t>(needed));
  }
  va_end(args);
  return text;
}
