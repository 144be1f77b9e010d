#pragma once
// The font benchmark's values as the user typed them, brought into range: the pages (three fonts
// each) from first to last, and the sample's length. A text that is no number reads as the
// largest integer and so ends at the top of its range.

#include <string>

namespace SystemToolsScreens {

struct FontBenchmarkRange {
  static constexpr int kMaxLength = 52;

  int firstPage = 0;
  int lastPage = 0;
  int length = 0;

  // Clamps to 0..pageCount - 1 (pages) and 0..52 (length); a last page before the first swaps them.
  static FontBenchmarkRange FromTexts(const std::wstring& first, const std::wstring& last, const std::wstring& length,
                                      int pageCount);
  // As many letters as the length, from "A" on.
  std::wstring SampleText() const;
};

}  // namespace SystemToolsScreens
