// The engine record's fields from bytes packed as the board packs them (made with Python's
// struct.pack('<BBBB2xiiff1x', ...)), and the texts and colours the two screens make of them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Screens/ActionScreen/RtkScreens/RtkEngineRecord.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineTexts.h"

namespace RtkScreensTest {
namespace {

using ActionScreen::RtkEngineRecord;

// Packs the listed values from offset 0 and leaves the rest zero, so a short list such as {0x02}
// is still a whole record. The index is not checked: a list must not be longer than the record.
// Taking int lets bytes above 0x7f be written plainly, without a narrowing error.
WQRM::RtkEngineRecord Bytes(std::initializer_list<int> values) {
  WQRM::RtkEngineRecord bytes{};
  std::size_t i = 0;
  for (int value : values) bytes[i++] = static_cast<char>(value);
  return bytes;
}

// The four-byte fields start at offsets 6, 10, 14 and 18, after two padding bytes. The esr bytes
// fb ff ff ff, packed from -5, read as the unsigned 4294967291.
TEST(RtkEngineRecordTest, FieldsComeFromTheirLittleEndianUnalignedBytes) {
  // (1, 1, 9, 12, -5, 45, 57.9, 0.0125)
  const RtkEngineRecord first = RtkEngineRecord::FromBytes(
      Bytes({0x01, 0x01, 0x09, 0x0c, 0x00, 0x00, 0xfb, 0xff, 0xff, 0xff, 0x2d, 0x00, 0x00, 0x00, 0x9a, 0x99, 0x67, 0x42,
             0xcd, 0xcc, 0x4c, 0x3c, 0x00}));
  EXPECT_TRUE(first.Delivers());
  EXPECT_EQ(first.solutionKind, 1);
  EXPECT_EQ(first.satellitesA, 9);
  EXPECT_EQ(first.satellitesB, 12);
  EXPECT_EQ(first.esr, 4294967291u);
  EXPECT_EQ(first.weight, 45);
  EXPECT_FLOAT_EQ(first.bar, 57.9f);
  EXPECT_FLOAT_EQ(first.accuracy, 0.0125f);
  // (1, 0, 20, 3, -1, 2147483647, 250.0, 1.5)
  const RtkEngineRecord second = RtkEngineRecord::FromBytes(
      Bytes({0x01, 0x00, 0x14, 0x03, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f, 0x00, 0x00, 0x7a, 0x43,
             0x00, 0x00, 0xc0, 0x3f, 0x00}));
  // Both sentinels come through as raw field values: all bits set for the esr, the largest signed
  // value for the weight. The bar of 250 shows that decoding does not limit it to 100.
  EXPECT_EQ(second.esr, RtkEngineRecord::kNoEsr);
  EXPECT_EQ(second.weight, RtkEngineRecord::kNoWeight);
  EXPECT_FLOAT_EQ(second.bar, 250.0f);
  EXPECT_FLOAT_EQ(second.accuracy, 1.5f);
  EXPECT_FALSE(RtkEngineRecord::FromBytes(Bytes({0x00, 0x02})).Delivers());
  EXPECT_FALSE(RtkEngineRecord::FromBytes(Bytes({0x02})).Delivers()) << "only state 1 delivers";
}

// The tenth is added before the cut: 2.85 becomes 2.95 and gives 2, while 2.95 becomes 3.05 and
// gives 3. For -4.0 the sum is -3.9, which cuts toward zero to -3.
TEST(RtkEngineTextsTest, CorrectionAgesRoundATenthUpAndTakeTheirColourByInclusiveThresholds) {
  struct Case {
    double age;
    int seconds;
    StyleColor colour;
  };
  const Case cases[] = {
      {2.85, 2, ActionScreen::kRtkGreen}, {2.95, 3, ActionScreen::kRtkGreen}, {3.95, 4, ActionScreen::kRtkOrange},
      {8.95, 9, ActionScreen::kRtkOrange}, {9.9, 10, ActionScreen::kRtkRed},   {-4.0, -3, ActionScreen::kRtkGreen},
      {1e12, std::numeric_limits<int>::max(), ActionScreen::kRtkRed},
  };
  for (const Case& c : cases) {
    // The colour is chosen from the rounded seconds, not from the age itself, so 8.95 counts as 9
    // and is still orange, and 9.9 counts as 10 and is red.
    const int seconds = ActionScreen::CorrectionAgeSeconds(c.age);
    EXPECT_EQ(seconds, c.seconds) << c.age;
    EXPECT_EQ(ActionScreen::CorrectionAgeColour(seconds), c.colour) << c.age;
  }
}

// The first link's age is taken as it is; only the solution's own age is rounded.
TEST(RtkEngineTextsTest, TheLinksAgeStandsWhenTheSolutionHasNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ActionScreen::CorrectionAgeSeconds(nan, -3), -3);
  EXPECT_EQ(ActionScreen::CorrectionAgeSeconds(nan, 12), 12);
  // Only a missing age falls back: an endless one (a board's "inf") is the largest age, in red.
  EXPECT_EQ(ActionScreen::CorrectionAgeSeconds(inf, 7), 2147483647);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_EQ(ActionScreen::CorrectionAgeSeconds(-inf, 7), -2147483647 - 1);
  // A finite age wins over the link's 12 seconds: 3.95 rounds to 4.
  EXPECT_EQ(ActionScreen::CorrectionAgeSeconds(3.95, 12), 4);
}

TEST(RtkEngineTextsTest, WeightsBarsSolutionsAndTableCells) {
  EXPECT_EQ(ActionScreen::FormatEngineWeight(2147483647, L"%"), L"--");
  EXPECT_EQ(ActionScreen::FormatEngineWeight(0, L"%"), L"0%");
  EXPECT_EQ(ActionScreen::FormatEngineWeight(-7, L"%"), L"-7%");
  EXPECT_EQ(ActionScreen::BarPercent(57.9f), 57);
  // Cutting toward zero gives 0 here, where rounding down would give -1.
  EXPECT_EQ(ActionScreen::BarPercent(-0.5f), 0);
  EXPECT_EQ(ActionScreen::BarPercent(std::nanf("")), 0) << "no undefined conversion of a NaN";
  EXPECT_EQ(ActionScreen::BarPercent(1e20f), std::numeric_limits<std::int32_t>::max());
  struct Look {
    int kind;
    const wchar_t* text;
    int bar;
  };
  // Kinds 0 and 1 have looks of their own; 2 and 255, the largest value a byte can hold, share the
  // stand-alone text without a bar.
  for (const Look& look : {Look{0, L"Fixed", 2}, Look{1, L"Float", 1}, Look{2, L"Std Aln", 0}, Look{255, L"Std Aln", 0}}) {
    EXPECT_STREQ(ActionScreen::RtkSolutionLookOf(look.kind).source, look.text) << look.kind;
    EXPECT_EQ(ActionScreen::RtkSolutionLookOf(look.kind).barKind, look.bar) << look.kind;
  }
  EXPECT_EQ(ActionScreen::FormatEngineSatellites(9, 12), L"9/12");
  EXPECT_EQ(ActionScreen::FormatUnsignedCell(4294967295u), L"---");
  // This value has only the top bit set, so formatting it as signed would print -2147483648.
  EXPECT_EQ(ActionScreen::FormatUnsignedCell(2147483648u), L"2147483648") << "never with a minus sign";
  EXPECT_EQ(ActionScreen::FormatCountCell(2147483647), L"---");
  // Only the largest signed value stands for a missing count; a negative one is printed as it is.
  EXPECT_EQ(ActionScreen::FormatCountCell(-3), L"-3");
}

}  // namespace
}  // namespace RtkScreensTest
