#pragma once
// A display template as the program holds them: its numbers (widths, precisions) of at most two
// digits, the most any of the program's fixed template rows carries. A width or precision is
// taken as written, so a larger one asks for a text of that size by design; the fuzz text keeps
// its grammar, with each longer run of digits cut to its first two.

#include <string>

inline std::wstring TemplateText(const std::wstring& text) {
  std::wstring out;
  int run = 0;
  for (wchar_t c : text) {
    run = (c >= L'0' && c <= L'9') ? run + 1 : 0;
    if (run <= 2) out += c;
  }
  return out;
}
