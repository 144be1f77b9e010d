/*
 * Checks the conversions between wide text and numbers in both directions, and the rules for
 * accepted names. The plain converters answer 0 for text they cannot read, so their result alone
 * does not tell a bad text from a real zero. The Scan functions report success separately and hand
 * the number back through an out argument. Angle texts go through a further step that splits them
 * into degrees, minutes and seconds.
 */
#include "Coordinates/NumberTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(NumberTextsTest, TextToNumber) {
  struct Case {
    std::wstring text;
    double value;
  } cases[] = {{L" 12.5 ", 12.5}, {L"", 0}, {L"abc", 0}, {L"1 2", 12}, {L"-3.5e2", -350}, {L"\t7\r\n", 7}};
  // White space inside the number is dropped as well, so "1 2" reads as 12 instead of stopping at
  // 1.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << c.text;
    EXPECT_FLOAT_EQ(TextToFloat(c.text), static_cast<float>(c.value)) << c.text;
  }
  EXPECT_EQ(WStringToInt(L" 4 2 "), 42);
  EXPECT_EQ(WStringToInt(L"x"), 0);
  EXPECT_EQ(RemoveWhiteSpace(L" a\tb\vc\fd\re\nf "), L"abcdef");
}

TEST(NumberTextsTest, DmsPieces) {
  EXPECT_DOUBLE_EQ(ParseFirstNumber(L"55\u00B030'"), 55);
  EXPECT_DOUBLE_EQ(ParseFirstNumber(L"'\"12.5"), 12.5);
  EXPECT_DOUBLE_EQ(ParseFirstNumber(L"\u00B0'\""), 0);
  // The pieces add up as 55 + 0.5 + 0.0029167, about 55.5029167 degrees.
  EXPECT_DOUBLE_EQ(ParseDmsText(L"55\u00B0 30' 10.5\""), 55 + 30 / 60.0 + 10.5 / 3600);
  EXPECT_DOUBLE_EQ(ParseDmsText(L"55\u00B0"), 55);
  EXPECT_NEAR(DmsTextsToRadians(L"90", L"0", L"0"), 1.5707963267948966, 1e-15);
}

// The scanners take a number as the C library's scan formats take it: one converted item is a
// success, whatever the out type makes of it.
TEST(NumberTextsTest, ScannersSucceedOnExactlyOneConvertedItem) {
  int i = 7;
  EXPECT_TRUE(ScanInt(L"  -12x", i));
  EXPECT_EQ(i, -12);
  for (const wchar_t* text : {static_cast<const wchar_t*>(nullptr), L"", L"   ", L"abc", L"-"}) {
    // Set back to 7 so that the check for 0 proves a failed scan writes the out value.
    i = 7;
    EXPECT_FALSE(ScanInt(text, i)) << (text ? text : L"null");
    EXPECT_EQ(i, 0);
  }
  EXPECT_TRUE(ScanInt(L"2147483648", i));
  short s = 1;
  EXPECT_TRUE(ScanShort(L"70000", s));
  // The low 16 bits remain: 70000 - 65536 = 4464.
  EXPECT_EQ(s, static_cast<short>(70000 - 65536));
  unsigned u = 1;
  EXPECT_TRUE(ScanUnsigned(L"-1", u));
  EXPECT_EQ(u, 4294967295u);
  EXPECT_TRUE(ScanUnsigned(L"4294967295", u));
  EXPECT_EQ(u, 4294967295u);
  EXPECT_FALSE(ScanUnsigned(L"x1", u));
  EXPECT_EQ(u, 0u);
  long l = 0;
  EXPECT_TRUE(ScanLong(L"-9000000000", l));
  // This value needs a 64-bit long.
  EXPECT_EQ(l, -9000000000L);
  double d = 1;
  EXPECT_TRUE(ScanDouble(L"1e999", d));
  EXPECT_EQ(d, std::numeric_limits<double>::infinity());
  EXPECT_EQ(TextToDouble(L"-1e999"), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(ScanDouble(L"3.25", d));
  EXPECT_EQ(d, 3.25);
  float f = 1;
  // 1e39 fits a double but is above the largest float, about 3.4e38.
  EXPECT_TRUE(ScanFloat(L"1e39", f));
  EXPECT_EQ(f, std::numeric_limits<float>::infinity());
  EXPECT_EQ(TextToFloat(L"-1e39"), -std::numeric_limits<float>::infinity());
}

TEST(NumberTextsTest, NumberToText) {
  EXPECT_EQ(IntToWString(-12), L"-12");
  EXPECT_EQ(DoubleToWString(3.14159, 2), L"3.14");
  // A negative precision counts as not given, which means six decimals, as with printf.
  EXPECT_EQ(DoubleToWString(2.5, -1), L"2.500000");
  EXPECT_EQ(DoubleToWString(0.5, 20), L"0.50000000000000000000");
  EXPECT_EQ(BoolToText(2), "True");
  EXPECT_EQ(BoolToText(0), "False");
  EXPECT_EQ(FormatFixed3(1.5), L"1.500");
  EXPECT_EQ(FormatCompactNumber(12.3456), L"12.35");
  EXPECT_EQ(FormatCompactNumber(0.0001234), L"0.000123");
  EXPECT_EQ(FormatStation(1234, 100), L"12+34");
  // -250 / 100 is cut towards zero to -2, and the rest of -50 keeps its own sign after the plus.
  EXPECT_EQ(FormatStation(-250, 100), L"-2+-50");
  // The whole steps are written in full however many there are.
  EXPECT_EQ(FormatStation(2e16, 1), L"20000000000000000+0");
  EXPECT_EQ(FormatStation(5, 0).substr(0, 4), L"inf+");
}

TEST(NumberTextsTest, NameChecks) {
  EXPECT_TRUE(IsValidName(L"Base_1"));
  EXPECT_TRUE(IsValidName(std::wstring(40, L'a')));
  EXPECT_FALSE(IsValidName(L""));
  EXPECT_FALSE(IsValidName(std::wstring(41, L'a')));
  EXPECT_FALSE(IsValidName(L"a-b"));
  EXPECT_FALSE(IsValidName(L"\u00E9"));
  EXPECT_TRUE(IsValidText32(std::wstring(32, L'x')));
  EXPECT_FALSE(IsValidText32(std::wstring(33, L'x')));
  EXPECT_FALSE(IsValidText32(L"ab\"c"));
  EXPECT_FALSE(IsValidText32(L"a\tb"));
  EXPECT_FALSE(IsValidText32(L""));
}

}  // namespace
