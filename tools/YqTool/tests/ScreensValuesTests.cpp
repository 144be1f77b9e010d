// What a frame's texts say: placeholders where a value belongs, the states marked as ones
// without that value's source, and the values of two gallery orders compared.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ScreensValues.h"

namespace YqTool {
namespace {

TEST(ScreensValues, PlaceholdersAreFoundAsValuesOfTheirOwn) {
  const struct {
    const char* text;
    const char* placeholder;
  } cases[] = {
      {"?\?\xc2\xb0?\?'?\?.?\?\?", "??"},
      {"H: ?.? m", "?.?"},
      {"65535", "65535"},
      {"Slips: 65535 (L1)", "65535"},
      {"165535", ""},
      {"65535.5", ""},
      {"Unknown", "Unknown"},
      {"Antenna: unknown", "Unknown"},
      {"Unknowns", ""},
      {"Pos: N/A", "N/A"},
      {"N/AB", ""},
      {"--", "--"},
      {"---", "--"},
      {"-- GB", "--"},
      {"DTL: --.-- m", "--"},
      {"2.5 m", ""},
      {"-12.500", ""},
      {"A-B", ""},
      {"2026-12-30", ""},
      {"<-- Back", ""},
      {"Next -->", ""},
      {"----------", ""},  // a rule drawn of dashes
      {"RTK Fixed", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceholderIn(c.text), c.placeholder) << c.text;

  DrawnText shown, hidden, cut;
  shown.text = "Pos: N/A";
  hidden.text = "65535";
  hidden.covered = true;
  cut.text = "Solution: ...";
  cut.fullText = "Solution: Unknown";
  const std::vector<Finding> findings = FindPlaceholders({shown, hidden, cut});
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].kind, "placeholder");
  EXPECT_EQ(findings[0].text, "Pos: N/A");
  EXPECT_EQ(findings[1].text, "Solution: Unknown");
}

TEST(ScreensValues, AStateIsMarkedAsOneWithoutASourceForOneTextOrForAll) {
  const std::string path = ::testing::TempDir() + "sourceless.tsv";
  std::ofstream(path) << "# no board\n16\tno-board\t*\n65\tinitial\tSlips: 65535\nbroken line\nx\ty\tz\n";
  SourcelessStates marks;
  ASSERT_TRUE(marks.Read(path));
  EXPECT_TRUE(marks.IsMarked(16, "no-board", "?\?\xc2\xb0?\?'"));
  EXPECT_FALSE(marks.IsMarked(16, "initial", "?\?\xc2\xb0?\?'"));
  EXPECT_TRUE(marks.IsMarked(65, "initial", "Slips: 65535"));
  EXPECT_FALSE(marks.IsMarked(65, "initial", "65535"));
  EXPECT_FALSE(marks.Read(path + ".missing"));
  std::remove(path.c_str());
}

TEST(ScreensValues, TheScreensWhoseValuesDifferBetweenTheOrdersAreFound) {
  const std::string first = ::testing::TempDir() + "first.values",
                    second = ::testing::TempDir() + "second.values";
  std::remove(first.c_str());
  std::remove(second.c_str());
  // 188 drawn after the screens that spoil it shows degrees and a height of 0; the clock of 9
  // goes on between the runs; 35 was drawn in one run only; 50 shows nothing in both.
  ASSERT_TRUE(AppendValues(first, 188, "initial",
                           {"Average Point",
                            "47\xc2\xb0"
                            "30'00.00000\"N",
                            "130.000"}));
  ASSERT_TRUE(AppendValues(first, 9, "initial", {"Time", "21:34:05", "30.12.2026"}));
  ASSERT_TRUE(AppendValues(first, 35, "initial", {"Selected layer is empty."}));
  ASSERT_TRUE(AppendValues(first, 50, "initial", {}));
  ASSERT_TRUE(AppendValues(second, 188, "initial", {"130.000", "Average Point", "47.500 19.000 0.000"}));
  ASSERT_TRUE(AppendValues(second, 9, "initial", {"Time", "21:41:17", "30.12.2026"}));
  ASSERT_TRUE(AppendValues(second, 50, "initial", {}));
  ShotValues a, b;
  ASSERT_TRUE(ReadValues(first, a));
  ASSERT_TRUE(ReadValues(second, b));
  EXPECT_EQ(a.size(), 4u);
  EXPECT_TRUE(a.count({50, "initial"}));
  const std::vector<OrderDifference> differences = CompareOrders(a, b);
  ASSERT_EQ(differences.size(), 1u);
  EXPECT_EQ(differences[0].screenId, 188);
  EXPECT_EQ(differences[0].onlyFirst, (std::vector<std::string>{"47\xc2\xb0"
                                                                "30'00.00000\"N"}));
  EXPECT_EQ(differences[0].onlySecond, (std::vector<std::string>{"47.500 19.000 0.000"}));
  std::remove(first.c_str());
  std::remove(second.c_str());
}

TEST(ScreensValues, PicturesWhoseTextsAgreeButWhosePixelsDifferAreFound) {
  const unsigned width = 100, height = 80, top = 10;
  std::vector<unsigned char> listed(std::size_t{width} * height * 4, 0x20);
  std::vector<unsigned char> listing = listed;
  // The second run drew the list while its worker still filled it: a row's box stands apart,
  // below the status bar. The status bar's own pixels and a clock's line differ as well.
  for (unsigned y = 50; y < 60; ++y)
    for (unsigned x = 40; x < 70; ++x) listing[(std::size_t{y} * width + x) * 4] = 0xff;
  for (unsigned x = 0; x < width; ++x) listing[(std::size_t{2} * width + x) * 4 + 1] = 0xff;
  for (unsigned x = 10; x < 40; ++x) listing[(std::size_t{15} * width + x) * 4 + 2] = 0xff;
  const std::vector<Box> clock{{8, 12, 60, 20}};
  const std::string first = ::testing::TempDir() + "first.pixels",
                    second = ::testing::TempDir() + "second.pixels";
  std::remove(first.c_str());
  std::remove(second.c_str());
  ASSERT_TRUE(AppendPixels(first, 336, "initial", width, top, PixelTiles(listed, width, height, top, clock)));
  ASSERT_TRUE(
      AppendPixels(second, 336, "initial", width, top, PixelTiles(listing, width, height, top, clock)));
  ASSERT_TRUE(AppendPixels(first, 9, "initial", width, top, PixelTiles(listed, width, height, top, clock)));
  ASSERT_TRUE(AppendPixels(second, 9, "initial", width, top, PixelTiles(listed, width, height, top, clock)));
  // The values of the same file are read as before.
  ASSERT_TRUE(AppendValues(first, 336, "initial", {"APN Profiles"}));
  ShotValues values;
  ASSERT_TRUE(ReadValues(first, values));
  EXPECT_EQ(values[std::make_pair(336, std::string("initial"))], (std::vector<std::string>{"APN Profiles"}));
  ShotPixels a, b;
  std::map<std::pair<int, std::string>, Box> frames;
  ASSERT_TRUE(ReadPixels(first, a, frames));
  ASSERT_TRUE(ReadPixels(second, b, frames));
  const std::vector<PixelDifference> differences = ComparePixels(a, b, frames);
  ASSERT_EQ(differences.size(), 1u);
  EXPECT_EQ(differences[0].screenId, 336);
  EXPECT_EQ(differences[0].tiles, 2u);
  EXPECT_EQ(differences[0].of, 12u);  // 4 x 3 tiles of 32 px below the first 10 rows
  EXPECT_EQ(differences[0].area.left, 32);
  EXPECT_EQ(differences[0].area.top, 42);
  EXPECT_EQ(differences[0].area.right, 96);
  EXPECT_EQ(differences[0].area.bottom, 74);
  std::remove(first.c_str());
  std::remove(second.c_str());
}

}  // namespace
}  // namespace YqTool
