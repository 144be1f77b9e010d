#include "Coordinates/FormatWString.h"

#include <cstdio>
#include <cwchar>
#include <vector>

// The wide formatter reports -1 both when the buffer is too small and on an encoding error, so
// the buffer grows only up to a bound; past it the text counts as not formattable.
std::wstring FormatWStringV(const wchar_t* format, va_list args) {
  if (format == nullptr) return std::wstring();
  for (size_t n = 256; n <= kMaxFormattedLength; n *= 2) {
    std::vector<wchar_t> buffer(n + 1, L'\0');
    va_list copy;
    va_copy(copy, args);
    const int written = std::vswprintf(buffer.data(), n, format, copy);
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
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (needed >= 0 && static_cast<size_t>(needed) <= kMaxFormattedLength) {
    std::vector<char> buffer(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.assign(buffer.data(), static_cast<size_t>(needed));
  }
  va_end(args);
  return text;
}
