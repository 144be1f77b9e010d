/*
 * Checks what a descriptor leaves in the format objects, for refused descriptors as well, since
 * the values can still be read after a false answer. The formats are filled through FromString, so
 * splitting and parsing are tested together. Split and SplitHead are also called directly for
 * their empty and short inputs.
 */
#include <gtest/gtest.h>

#include "Core/DataFormats/DegreeFormat.h"
#include "Core/DataFormats/NumberFormat.h"

namespace {

using DataFormats::DegreeFormat;
using DataFormats::NumberFormat;

// The table rows fill the members by position, so their order matters: the sign, then the integer
// limits and the fraction limits, each with the minimum first.
struct Expected {
  bool sign;
  int imin, imax, fmin, fmax;
};

// The descriptor is added to each check so that a failure names its row, and EXPECT carries on to
// show every wrong limit at once.
void ExpectLengths(const NumberFormat& format, const Expected& expected, const wchar_t* descriptor) {
  EXPECT_EQ(format.sign, expected.sign) << descriptor;
  EXPECT_EQ(format.integerMinLength, expected.imin) << descriptor;
  EXPECT_EQ(format.integerMaxLength, expected.imax) << descriptor;
  EXPECT_EQ(format.fractionMinLength, expected.fmin) << descriptor;
  EXPECT_EQ(format.fractionMaxLength, expected.fmax) << descriptor;
}

TEST(NumberFormatDescriptor, ReadsPatternsAndKeyFields) {
  // Refused rows expect the defaults {true, 1, 9, 1, 9}, because Parse resets before it looks at
  // the head. In "VER01:00.000;sign=yes" the pattern clears the sign and the later key field sets
  // it again. "VER03:" fails because its single empty field has no "=".
  const struct {
    const wchar_t* descriptor;
    bool result;
    Expected lengths;
  } cases[] = {
      {L"VER01:########0.0##", true, {false, 1, 9, 1, 3}},
      {L"VER01:+########0", true, {true, 1, 9, 1, 1}},
      {L"VER01:+########0.0##", true, {true, 1, 9, 1, 3}},
      {L"VER01:", true, {false, 1, 1, 1, 1}},
      {L"VER01:00.000;sign=yes", true, {true, 2, 2, 3, 3}},
      {L"VER02:sign=yes;entierMinLength=2;fractionMaxLength=4", true, {true, 2, 9, 1, 4}},
      {L"VER02:sign=no", true, {false, 1, 9, 1, 9}},
      {L"VER02:colour=red", false, {true, 1, 9, 1, 9}},
      {L"VER02:sign", false, {true, 1, 9, 1, 9}},
      {L"VER03:", false, {true, 1, 9, 1, 9}},
      {L"VER09:sign=yes", false, {true, 1, 9, 1, 9}},
      {L"", false, {true, 1, 9, 1, 9}},
  };
  for (const auto& c : cases) {
    NumberFormat format;
    EXPECT_EQ(format.FromString(c.descriptor), c.result) << c.descriptor;
    ExpectLengths(format, c.lengths, c.descriptor);
  }
}

TEST(NumberFormatDescriptor, RangesAndPartialParses) {
  NumberFormat range;
  // ASSERT ends the test here, as the checks below mean nothing unless the range was read.
  ASSERT_TRUE(range.FromString(L"VER03:maxAbsValue=360"));
  EXPECT_TRUE(range.hasMinimum && range.hasMaximum);
  EXPECT_EQ(range.minimum, -360.0);
  EXPECT_EQ(range.maximum, 360.0);
  EXPECT_EQ(range.integerMaxLength, 3);
  EXPECT_EQ(range.fractionMaxLength, 9);

  // The most negative int has no positive twin in 32 bits.
  NumberFormat extreme;
  ASSERT_TRUE(extreme.FromString(L"VER03:maxAbsValue=-2147483648"));
  EXPECT_EQ(extreme.minimum, 2147483648.0);

  NumberFormat partial;
  // Reading stops at "bogus": minValue has already been taken and maxValue is not reached.
  EXPECT_FALSE(partial.FromString(L"VER02:minValue=-5;bogus=1;maxValue=5"));
  EXPECT_TRUE(partial.hasMinimum);
  EXPECT_EQ(partial.minimum, -5.0);
  EXPECT_FALSE(partial.hasMaximum);

  // Too short to split: the values from construction stay, whatever was read before.
  NumberFormat kept;
  // The default is true, so a false that survives shows that Parse, which would reset it, was not
  // called.
  kept.sign = false;
  EXPECT_FALSE(kept.FromString(L"VER0"));
  EXPECT_FALSE(kept.sign);
}

TEST(DegreeFormatDescriptor, ReadsTheLimit) {
  DegreeFormat format;
  EXPECT_TRUE(format.FromString(L"VER03:maxAbsValue=90"));
  EXPECT_EQ(format.maxAbsValue, 90);
  // Parse puts the limit back to 360 before it refuses the empty field, so the 90 read above is
  // gone.
  EXPECT_FALSE(format.FromString(L"VER03:"));
  EXPECT_EQ(format.maxAbsValue, 360);
  EXPECT_FALSE(format.FromString(L"VER01:###"));
  EXPECT_TRUE(format.hasMaxAbsValue);
}

TEST(DescriptorSplit, KeepsEmptyPieces) {
  // Three separators give four pieces, the last one empty because the text ends with a separator.
  EXPECT_EQ(DataFormats::Split(L"a;;b;", L';'), (DataFormats::FieldList{L"a", L"", L"b", L""}));
  EXPECT_EQ(DataFormats::Split(L"", L';'), (DataFormats::FieldList{L""}));
  std::wstring head;
  DataFormats::FieldList fields;
  EXPECT_TRUE(DataFormats::SplitHead(L"", head, fields));
  EXPECT_TRUE(head.empty() && fields.empty());
  EXPECT_FALSE(DataFormats::SplitHead(L"VER01", head, fields));
}

}  // namespace
