/*
 * Exercises how a row of measured items is placed across a width and broken into lines. The tables
 * of cases feed MakeRow, the row computes, and Positions or Widths read the result back as a plain
 * vector for one comparison. Floats are compared exactly, without a tolerance, so any change in
 * rounding shows up as a failure.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controls/Basics/WidthMeasuredRow.h"

namespace {

WidthMeasuredRow MakeRow(const std::vector<float>& widths) {
  WidthMeasuredRow row;
  for (float w : widths) {
    auto item = std::make_shared<CKP4WidthMeasuredItem>();
    item->SetWidth(w);
    row.Add(item);
  }
  return row;
}

// Reads one position per item; an index without a stored position would come back as 0, not as an
// error.
std::vector<float> Positions(const WidthMeasuredRow& row) {
  std::vector<float> result;
  for (std::size_t i = 0; i < row.GetItems().size(); ++i) result.push_back(row.GetPosition(static_cast<int>(i)));
  return result;
}

std::vector<float> Widths(const WidthMeasuredRow& row) {
  std::vector<float> result;
  for (const auto& item : row.GetItems()) result.push_back(item->GetWidth());
  return result;
}

struct DistributeCase {
  const char* name;
  std::vector<float> widths;
  float width;
  float gap;
  int alignment;
  std::vector<float> expected;
};

}  // namespace

TEST(WidthMeasuredRowTest, DistributesByAlignment) {
  // Three items of 10 with gap 5 in 100 leave 100 - 30 - 10 = 60 free. Right puts 60 in front,
  // centre 30, and justify adds 30 to each of the two gaps: 0, 45, 90. An unknown alignment packs
  // the items and ignores the gap: 0, 10, 20.
  const std::vector<DistributeCase> cases = {
      {"one item left", {40}, 100, 0, ra_Left, {0}},
      {"one item right", {40}, 100, 0, ra_Right, {60}},
      {"one item centre", {40}, 100, 0, ra_Center, {30}},
      {"one item justify", {40}, 100, 0, ra_Justify, {0}},
      {"three left", {10, 10, 10}, 100, 5, ra_Left, {0, 15, 30}},
      {"three right", {10, 10, 10}, 100, 5, ra_Right, {60, 75, 90}},
      {"three centre", {10, 10, 10}, 100, 5, ra_Center, {30, 45, 60}},
      {"three justify", {10, 10, 10}, 100, 5, ra_Justify, {0, 45, 90}},
      // free 10 over three inner gaps: 3, 3, 4
      {"justify remainder last", {10, 10, 10, 10}, 50, 0, ra_Justify, {0, 13, 26, 40}},
      // odd free space 7: 3 before
      {"centre odd free", {13}, 20, 0, ra_Center, {3}},
      // free from truncated widths (80), positions from exact ones
      {"fractional widths", {10.5f, 10.5f}, 100, 0, ra_Left, {0, 10.5f}},
      {"too wide left", {60, 60}, 100, 0, ra_Left, {0, 60}},
      {"too wide right", {60, 60}, 100, 0, ra_Right, {-20, 40}},
      // negative free space shared out: q < 0 rounds toward zero plus one
      {"too wide justify", {60, 60, 60}, 100, 0, ra_Justify, {0, 21, 41}},
      {"unknown alignment", {10, 10, 10}, 100, 5, 7, {0, 10, 20}},
  };
  for (const auto& c : cases) {
    WidthMeasuredRow row = MakeRow(c.widths);
    row.Distribute(c.width, c.gap, c.alignment);
    EXPECT_EQ(Positions(row), c.expected) << c.name;
  }
}

TEST(WidthMeasuredRowTest, UnstoredPositionsReadZeroAndOldOnesStay) {
  WidthMeasuredRow row = MakeRow({10, 10, 10});
  row.Distribute(100, 5, ra_Right);
  // Three items have indexes 0 to 2, so 5 and -1 lie outside on either side. The stored positions
  // are 60, 75 and 90, so a 0 cannot be one of them.
  EXPECT_EQ(row.GetPosition(5), 0.0f);
  EXPECT_EQ(row.GetPosition(-1), 0.0f);

  WidthMeasuredRow empty;
  // Without items there is no inner gap to divide the free space by, and the call must still
  // return.
  empty.Distribute(100, 5, ra_Justify);
  EXPECT_EQ(empty.GetPosition(0), 0.0f);
}

TEST(WidthMeasuredRowTest, CopiesShareTheirItems) {
  WidthMeasuredRow row = MakeRow({10});
  WidthMeasuredRow copy = row;
  copy.GetItems()[0]->SetWidth(25);
  EXPECT_EQ(row.GetItems()[0]->GetWidth(), 25.0f);
  WidthMeasuredRow::Lines lines;
  row.SplitToLines(lines, 100, 0);
  // Compares pointers, not widths: a split line holds the very same item objects.
  EXPECT_EQ(lines[0].GetItems()[0], row.GetItems()[0]);
}

TEST(WidthMeasuredRowTest, SplitsIntoLinesThatFit) {
  struct Case {
    std::vector<float> widths;
    float width;
    float gap;
    std::vector<std::vector<float>> lines;
  };
  const std::vector<Case> cases = {
      {{40, 40, 40}, 100, 10, {{40, 40}, {40}}},
      {{40, 40}, 90, 10, {{40, 40}}},  // exactly fits: remaining 0.0 stays
      {{40, 40}, 89, 10, {{40}, {40}}},
      {{150, 20}, 100, 0, {{150}, {20}}},  // too wide alone, still placed
      {{}, 100, 10, {}},
  };
  for (const auto& c : cases) {
    // 40 + 10 + 40 = 90 fits in 100, but a third item would need 140 and opens a new line. An
    // empty row gives no line at all, not one empty line.
    WidthMeasuredRow::Lines lines;
    MakeRow(c.widths).SplitToLines(lines, c.width, c.gap);
    std::vector<std::vector<float>> got;
    for (const auto& line : lines) got.push_back(Widths(line));
    EXPECT_EQ(got, c.lines) << c.widths.size() << " items in " << c.width;
  }
}

TEST(WidthMeasuredRowTest, JustifiedLinesLeaveTheLastOneLeft) {
  WidthMeasuredRow::Lines lines;
  MakeRow({30, 30, 30, 30, 30}).LayoutLines(lines, 100, 5, ra_Justify);
  // Asserted, not expected, because the next checks index both lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Positions(lines[0]), (std::vector<float>{0, 35, 70}));
  // The last line has 35 free; justified, its second item would stand at 70 instead of 35.
  EXPECT_EQ(Positions(lines[1]), (std::vector<float>{0, 35}));

  // Rows already in the list are laid out again with the same rule.
  WidthMeasuredRow::Lines more = {MakeRow({10})};
  MakeRow({20}).LayoutLines(more, 100, 0, ra_Right);
  EXPECT_EQ(more[0].GetPosition(0), 90.0f);
  EXPECT_EQ(more[1].GetPosition(0), 80.0f);

  WidthMeasuredRow::Lines none;
  WidthMeasuredRow().LayoutLines(none, 100, 0, ra_Justify);
  EXPECT_TRUE(none.empty());
}
