#include "Coordinates/FormatWString.h"

#include <cstdio>
#include <cwchar>
#include <vector>

// The wide formatter does not say how long the text would be, only -1 when it did not fit: the
// buffer doubles until it does.
std::wstring FormatWStringV(const wchar_t* format, va_list args) {
  if (format == nullptr) return std::wstring();
  for (size_t n = 256;; n *= 2) {
    std::vector<wchar_t> buffer(n + 1, L'\0');
    va_list copy;
    va_copy(copy, args);
    const int written = std::vswprintf(buffer.data(), n, format, copy);
    va_end(copy);
    if (written >= 0) return std::wstring(buffer.data(), static_cast<size_t>(written));
  }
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
  if (needed >= 0) {
    std::vector<char> buffer(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.assign(buffer.data(), static_cast<size_t>(needed));
  }
  va_end(args);
  return text;
}
