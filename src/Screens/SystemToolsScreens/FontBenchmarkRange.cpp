#include "Screens/SystemToolsScreens/FontBenchmarkRange.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cwchar>
#include <utility>

namespace SystemToolsScreens {

namespace {

int ReadInt(const std::wstring& text) {
  wchar_t* end = nullptr;
  errno = 0;
  const long long value = std::wcstoll(text.c_str(), &end, 10);
  if (text.empty() || end == text.c_str() || *end != L'\0' || errno == ERANGE) return INT_MAX;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

FontBenchmarkRange FontBenchmarkRange::FromTexts(const std::wstring& first, const std::wstring& last,
                                                 const std::wstring& length, int pageCount) {
  FontBenchmarkRange range;
  const int top = std::max(pageCount - 1, 0);
  range.length = std::clamp(ReadInt(length), 0, kMaxLength);
  range.firstPage = std::clamp(ReadInt(first), 0, top);
  range.lastPage = std::clamp(ReadInt(last), 0, top);
  if (range.lastPage < range.firstPage) std::swap(range.firstPage, range.lastPage);
  return range;
}

std::wstring FontBenchmarkRange::SampleText() const {
  std::wstring text;
  for (int i = 0; i < length; ++i) text += static_cast<wchar_t>(65 + i);
  return text;
}

}  // namespace SystemToolsScreens
