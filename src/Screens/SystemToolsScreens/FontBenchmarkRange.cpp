/*
 * Reads typed texts into page and length values that stay inside their ranges, and builds the
 * sample line from the length.
 */
#include "Screens/SystemToolsScreens/FontBenchmarkRange.h"

#include <algorithm>
#include <utility>

#include "Utils/Generic/WideToInt.h"

namespace SystemToolsScreens {

FontBenchmarkRange FontBenchmarkRange::FromTexts(const std::wstring& first, const std::wstring& last,
                                                 const std::wstring& length, int pageCount) {
  FontBenchmarkRange range;
  // Without pages the top is 0, as std::clamp needs an upper bound not below the lower one.
  const int top = std::max(pageCount - 1, 0);
  range.length = std::clamp(Util::WideToInt(length), 0, kMaxLength);
  range.firstPage = std::clamp(Util::WideToInt(first), 0, top);
  range.lastPage = std::clamp(Util::WideToInt(last), 0, top);
  // With 35 pages, "50" and "5" clamp to 34 and 5 and become pages 5 to 34.
  if (range.lastPage < range.firstPage) std::swap(range.firstPage, range.lastPage);
  return range;
}

std::wstring FontBenchmarkRange::SampleText() const {
  std::wstring text;
  for (int i = 0; i < length; ++i) text += static_cast<wchar_t>(65 + i);
  return text;
}

}  // namespace SystemToolsScreens
