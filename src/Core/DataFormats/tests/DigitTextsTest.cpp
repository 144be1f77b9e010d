/*
 * Compares the digit texts with worked values, chosen around rounding, carries, length limits and
 * numbers that have no digits to show. Refused calls are checked for their texts too, because the
 * functions write zeros along with the false answer. The sign is tested apart from the digits,
 * which are made from the magnitude.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/DataFormats/DigitTexts.h"

namespace {

TEST(FormatFixed, WorkedValues) {
  // 0.9996 gets 0.0005 added and carries over to 1. 5678.5 has 4 integer digits against a limit of
  // 3, so its fraction is cleared as well. 1.5 without decimals gets 0.5 added and becomes 2; its
  // fraction still reads "0".
  const struct {
    double value;
    int imin, imax, fmin, fmax;
    const wchar_t* integer;
    const wchar_t* fraction;
    bool result;
  } cases[] = {
      {2.5, 1, 9, 1, 9, L"2", L"5", true},
      {3, 1, 9, 1, 9, L"3", L"0", true},
      {-0.125, 1, 9, 1, 3, L"0", L"125", true},
      {5678.2468, 1, 9, 1, 3, L"5678", L"247", true},
      {0.9996, 1, 9, 1, 3, L"1", L"0", true},
      {5678.5, 1, 3, 1, 9, L"0", L"0", false},
      {7.25, 3, 3, 3, 3, L"007", L"250", true},
      {1.5, 1, 9, 1, 0, L"2", L"0", true},
  };
  for (const auto& c : cases) {
    std::wstring integer;
    std::wstring fraction;
    EXPECT_EQ(DataFormats::FormatFixed(c.value, integer, fraction, c.imin, c.imax, c.fmin, c.fmax), c.result)
        << c.value;
    EXPECT_EQ(integer, c.integer) << c.value;
    EXPECT_EQ(fraction, c.fraction) << c.value;
  }
}

TEST(FormatFixed, ValuesOutsideTheDigitsAreNotAvailable) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1e19, -1e300};
  for (double value : values) {
    // Filled beforehand, so that the checks below prove the refused call overwrites both texts.
    std::wstring integer = L"x";
    std::wstring fraction = L"x";
    // The limit of 30 integer digits rules out the length as the reason for the refusal: 1e19
    // fails because it is above the 64-bit range.
    EXPECT_FALSE(DataFormats::FormatFixed(value, integer, fraction, 1, 30, 1, 3)) << value;
    EXPECT_EQ(integer, L"0");
    EXPECT_EQ(fraction, L"0");
  }
  // A fraction limit beyond nine digits is held to nine.
  std::wstring integer;
  std::wstring fraction;
  // The clamp comes before the scale is computed; 10 to the power of 40 would not fit its 64 bits.
  EXPECT_TRUE(DataFormats::FormatFixed(0.5, integer, fraction, 1, 9, 1, 40));
  EXPECT_EQ(fraction, L"5");
  // The minimum of 12 only holds back the trimming and adds no zeros, so nine digits come out.
  EXPECT_TRUE(DataFormats::FormatFixed(0.123456789, integer, fraction, 1, 9, 12, 12));
  EXPECT_EQ(fraction, L"123456789");
}

TEST(FormatZeroPadded, PadsAndRefuses) {
  std::wstring text;
  EXPECT_TRUE(DataFormats::FormatZeroPadded(-7, text, 3, 9));
  EXPECT_EQ(text, L"007");
  EXPECT_FALSE(DataFormats::FormatZeroPadded(98765, text, 1, 4));
  EXPECT_EQ(text, L"0");
  // Ten digits are just enough for this magnitude.
  EXPECT_TRUE(DataFormats::FormatZeroPadded(std::numeric_limits<int>::min(), text, 1, 10));
  EXPECT_EQ(text, L"2147483648");
}

TEST(FormatDegrees, WorkedValues) {
  // The sign is dropped: -45.999999 leaves 59.99994 minutes, then 59.9964 seconds, and the
  // fraction 99640 is trimmed to "9964".
  const struct {
    double value;
    const wchar_t *d, *m, *s, *f;
  } cases[] = {
      {12.5, L"12", L"30", L"0", L"0"},
      {2.3456789, L"2", L"20", L"44", L"44404"},
      {-45.999999, L"45", L"59", L"59", L"9964"},
      {0.0001, L"0", L"0", L"0", L"36"},
  };
  for (const auto& c : cases) {
    std::wstring d, m, s, f;
    EXPECT_TRUE(DataFormats::FormatDegrees(c.value, d, m, s, f));
    // Joined with bars, so one comparison shows all four parts when it fails.
    EXPECT_EQ(d + L"|" + m + L"|" + s + L"|" + f,
              std::wstring(c.d) + L"|" + c.m + L"|" + c.s + L"|" + c.f)
        << c.value;
  }
  std::wstring d, m, s, f;
  EXPECT_FALSE(DataFormats::FormatDegrees(std::nan(""), d, m, s, f));
  EXPECT_EQ(d + m + s + f, L"0000");
}

TEST(SignAndPadding, Texts) {
  std::wstring sign;
  DataFormats::FormatSigned(std::nan(""), sign, false);
  EXPECT_EQ(sign, L"-");
  DataFormats::FormatSigned(-0.0, sign, false);
  EXPECT_EQ(sign, L"");
  DataFormats::FormatSigned(-0.0, sign, true);
  EXPECT_EQ(sign, L"+");
  DataFormats::FormatSignedInt(-1, sign, true);
  EXPECT_EQ(sign, L"-");

  std::wstring text = L"7";
  DataFormats::PadLeft(L'0', 3, text);
  EXPECT_EQ(text, L"007");
  DataFormats::PadRight(L'0', 5, text);
  EXPECT_EQ(text, L"00700");
  // Two zeros go, which brings the text down to the minimum length of 3.
  DataFormats::TrimRight(L'0', 3, text);
  EXPECT_EQ(text, L"007");
}

}  // namespace
