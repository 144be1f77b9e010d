/*
 * Checks conversion between wide text, UTF-8 and UTF-16, including where it stops and what it
 * refuses.
 */
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

namespace {

TEST(TextConversion, RoundTripsNonAsciiText) {
  const std::wstring text = L"N 47\u00B0 30\u2032 12.5\u2033 \U0001F4CD \u00E9";
  EXPECT_EQ(Util::Utf8ToWide(Util::WideToUtf8(text)), text);
  EXPECT_EQ(Util::WideToUtf8(L"\u00B0"), "\xC2\xB0");
  EXPECT_EQ(Util::FromUtf16(Util::ToUtf16(text)), text);
  EXPECT_EQ(Util::ToUtf16(L"\U0001F4CD").size(), 2u);  // a surrogate pair on the UTF-16 side
}

TEST(TextConversion, StopsAtFirstNul) {
  // The explicit length of 5 puts the NUL and the letters after it into the string; without it the
  // constructor would stop at the NUL.
  EXPECT_EQ(Util::Utf8ToWide(std::string("ab\0cd", 5)), L"ab");
  EXPECT_EQ(Util::WideToUtf8(std::wstring(L"ab\0cd", 5)), "ab");
}

TEST(TextConversion, MalformedInputGivesEmptyText) {
  // The valid "abc" is lost too: one bad sequence empties the whole result.
  EXPECT_EQ(Util::Utf8ToWide("abc\xC3"), L"");         // truncated sequence
  EXPECT_EQ(Util::Utf8ToWide("\xC0\xAF"), L"");        // overlong form
  EXPECT_EQ(Util::WideToUtf8(std::wstring(1, wchar_t(0xD800))), "");  // lone surrogate
  EXPECT_EQ(Util::Utf8ToWide(""), L"");
}

}  // namespace
