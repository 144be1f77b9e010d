// The link tiles' format without its "RTK - " or "DGPS - ": the formats' own six and seven
// characters are compared, so a translated word of another length leaves the format whole.

#include <gtest/gtest.h>

#include "Screens/ActionScreen/Controls/LinkInfo.h"

namespace {

TEST(LinkFormatPrefix, OnlyAPrefixOfTheFormatsOwnLengthIsCut) {
  const struct {
    const wchar_t* format;
    const wchar_t* word;
    std::size_t width;
    const wchar_t* shown;
  } cases[] = {
      {L"RTK - CMR/CMR+", L"RTK", 6, L"CMR/CMR+"},
      {L"DGPS - RTCM 2.x", L"DGPS", 7, L"RTCM 2.x"},
      {L"DGPS - RTCM 2.x", L"RTK", 6, L"DGPS - RTCM 2.x"},
      {L"RTKN - RTCM 3.0", L"RTKN", 6, L"RTKN - RTCM 3.0"},  // a translation one longer
      {L"RT - RTCM 3.0", L"RT", 6, L"RT - RTCM 3.0"},        // and one shorter
      {L"RTK - ", L"RTK", 6, L""},
      {L"RTK", L"RTK", 6, L"RTK"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ActionScreen::WithoutPrefix(c.format, c.word, c.width), c.shown) << c.format << " / " << c.word;
}

}  // namespace
