/*
 * Checks how a four-part version is read from text, ordered and printed. The constructor expects
 * separated parts, while ParseDigits picks numbers out of free text, and the two treat signs and
 * overflow differently.
 */
#include "Utils/Versions/CVersion.h"

#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

namespace {

using Util::CVersion;

::testing::AssertionResult Parts(const CVersion& v, int a, int b, int c, int d) {
  if (v.GetMajor() == a && v.GetMinor() == b && v.GetBuild() == c && v.GetRevision() == d)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << Util::WideToUtf8(v.ToString());
}

TEST(CVersion, ParseSeparatedTexts) {
  struct Case {
    const wchar_t* text;
    int parts[4];
  };
  // Fewer than four parts, or an empty fourth, set all parts to -1, while a fifth part is ignored.
  // A part that is too large becomes -1 alone, and so does 2147483647 itself.
  const Case cases[] = {
      {L"1.2.3.4", {1, 2, 3, 4}},
      {L"1,2,3,4", {1, 2, 3, 4}},
      {L"1.2,3.4", {1, 2, 3, 4}},
      {L"1.2.3.4.5", {1, 2, 3, 4}},
      {L" 10.-2.3.4x", {10, -2, 3, 4}},
      {L"a.b.c.d", {0, 0, 0, 0}},
      {L"1.2.3", {-1, -1, -1, -1}},
      {L"1.2.3.", {-1, -1, -1, -1}},
      {L"", {-1, -1, -1, -1}},
      {L"2147483647.1.1.1", {-1, 1, 1, 1}},
      {L"1.99999999999.1.1", {1, -1, 1, 1}},
  };
  for (const Case& c : cases) {
    const CVersion v(c.text);
    EXPECT_TRUE(Parts(v, c.parts[0], c.parts[1], c.parts[2], c.parts[3])) << Util::WideToUtf8(c.text);
  }
  EXPECT_TRUE(CVersion(L"a.b.c.d").IsValid());
  EXPECT_TRUE(CVersion(L"a.b.c.d").IsZero());
  EXPECT_FALSE(CVersion(L"2147483647.1.1.1").IsValid());
}

TEST(CVersion, ParseDigitsFindsNumbersAnywhere) {
  CVersion v(1, 1, 1, 1);
  v.ParseDigits(L"Version: 1.2.3.4 build of May");
  EXPECT_TRUE(Parts(v, 1, 2, 3, 4));
  v.ParseDigits(L"fw 7 rev 8 - 9 x 10 and 11");
  EXPECT_TRUE(Parts(v, 7, 8, 9, 10));
  v.ParseDigits(L"1.2.3");
  EXPECT_FALSE(v.IsValid());
  v.ParseDigits(L"");
  EXPECT_FALSE(v.IsValid());
  // Here the minus is no sign, and an overflowing number stops at 2147483647 instead of becoming
  // -1.
  v.ParseDigits(L"-5.6.7.99999999999");
  EXPECT_TRUE(Parts(v, 5, 6, 7, 2147483647));
}

TEST(CVersion, OrderingAndEquality) {
  const CVersion unset;
  const CVersion zero(0, 0, 0, 0);
  // An unset version sorts before a set one and even before another unset one, and never equals
  // one.
  EXPECT_TRUE(unset < zero);
  EXPECT_TRUE(unset < CVersion());
  EXPECT_FALSE(zero < unset);
  EXPECT_FALSE(unset == CVersion());
  EXPECT_TRUE(unset != CVersion());
  EXPECT_TRUE(zero == CVersion(0, 0, 0, 0));

  EXPECT_TRUE(CVersion(1, 9, 0, 0) < CVersion(1, 10, 0, 0));
  EXPECT_TRUE(CVersion(1, 10, 0, 0) < CVersion(2, 1, 0, 0));
  EXPECT_FALSE(CVersion(2, 1, 0, 0) < CVersion(2, 1, 0, 0));
  // A revision of -5 sorts after 7 and leaves the version valid.
  EXPECT_TRUE(CVersion(1, 2, 3, 7) < CVersion(1, 2, 3, -5));
  EXPECT_TRUE(CVersion(1, 2, 3, -5).IsValid());
}

TEST(CVersion, TextForm) {
  EXPECT_EQ(CVersion(1, 2, 3, 4).ToString(), L"1.2.3.4");
  EXPECT_EQ(CVersion().ToString(), L"-1.-1.-1.-1");
  CVersion v(1, 2, 3, 4);
  v.Reset();
  EXPECT_FALSE(v.IsValid());
}

}  // namespace
