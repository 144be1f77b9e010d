// The layout check of one frame over small fixtures: texts as a frame drew them and the pixels
// behind them.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "ScreensCheck.h"
#include "ScreensCheckCommand.h"

namespace YqTool {
namespace {

// A frame of one colour with an optional block of another.
struct TestFrame {
  unsigned width = 100, height = 60;
  std::vector<unsigned char> rgba;
  explicit TestFrame(uint32_t rgb) : rgba(std::size_t{100} * 60 * 4) { Paint({0, 0, 100, 60}, rgb); }
  void Paint(const Box& box, uint32_t rgb) {
    for (unsigned y = unsigned(box.top); y < unsigned(box.bottom); ++y)
      for (unsigned x = unsigned(box.left); x < unsigned(box.right); ++x) {
        unsigned char* p = &rgba[(std::size_t{y} * width + x) * 4];
        p[0] = (rgb >> 16) & 0xff, p[1] = (rgb >> 8) & 0xff, p[2] = rgb & 0xff, p[3] = 0xff;
      }
  }
  Frame Get() const { return {width, height, &rgba}; }
};

DrawnText Text(const std::string& text, Box control, Box line, uint32_t colour = 0xffffffff, const void* owner = nullptr) {
  DrawnText drawn;
  drawn.text = text;
  drawn.control = control;
  drawn.line = line;
  drawn.colour = colour;
  drawn.owner = owner;
  return drawn;
}

std::vector<std::string> Kinds(const std::vector<Finding>& findings) {
  std::vector<std::string> kinds;
  for (const Finding& f : findings) kinds.push_back(f.kind + ":" + f.text);
  return kinds;
}

using Strings = std::vector<std::string>;

TEST(ScreensCheck, ATextRunningOutOfItsControlOrTheScreenIsFound) {
  const TestFrame dark(0x202428);
  int a = 0, b = 0, c = 0;
  const std::vector<DrawnText> texts = {
      Text("fits", {0, 0, 50, 20}, {2, 0, 40, 20}, 0xffffffff, &a),
      // The measured line may stand a pixel or two past its box: the ink does not.
      Text("nearly", {0, 20, 50, 40}, {0, 19, 51, 41}, 0xffffffff, &b),
      Text("SD Card (Peripheral)", {50, 0, 80, 20}, {50, 0, 95, 20}, 0xffffffff, &c),
      Text("off", {90, 40, 110, 60}, {90, 40, 105, 60}, 0xffffffff, &c)};
  EXPECT_EQ(Kinds(CheckFrame(texts, dark.Get())), (Strings{"outside:SD Card (Peripheral)", "outside:off"}));
}

TEST(ScreensCheck, TwoTextsOverEachOtherAreFoundOnceButOneControlsLinesAreNot) {
  const TestFrame dark(0x202428);
  int memory = 0, value = 0, blank = 0;
  const std::vector<DrawnText> texts = {
      Text("  ", {0, 0, 60, 30}, {2, 5, 58, 29}, 0xffffffff, &blank),  // draws nothing
      Text("Int:", {0, 0, 60, 30}, {2, 5, 30, 29}, 0xffffffff, &memory),
      Text("-- GB", {0, 0, 60, 30}, {10, 5, 58, 29}, 0xffffffff, &value),
      Text("line 2", {0, 30, 60, 60}, {2, 30, 50, 54}, 0xffffffff, &value),
      Text("line 3", {0, 30, 60, 60}, {2, 50, 50, 74}, 0xffffffff, &value),
      // Lines that touch by a few pixels of their measured height are neighbours, not overlaps.
      Text("below", {60, 24, 100, 48}, {60, 23, 90, 47}, 0xffffffff, &memory),
      Text("above", {60, 0, 100, 24}, {60, 0, 90, 25}, 0xffffffff, &value)};
  const std::vector<Finding> findings = CheckFrame(texts, dark.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"outside:line 3", "overlap:Int:"}));
  EXPECT_EQ(findings[1].detail, "over \"-- GB\" at 10,5-30,29");
}

TEST(ScreensCheck, MissingGlyphsAndItemNamesAreFound) {
  const TestFrame dark(0x202428);
  DrawnText chinese = Text("\xe4\xb8\xad\xe6\x96\x87", {0, 0, 100, 20}, {0, 0, 40, 20});
  chinese.missing = "\xe4\xb8\xad";
  const std::vector<Finding> findings = CheckFrame({chinese}, dark.Get());
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, "glyph");

  for (const char* name : {"LENGTH_METRIC", "ntrip_client", "FNT_15", "AHMM_NOT_SET", "IMG_CONTROLS_COGO_SHIFT",
                           "Stng/Gnss/elevation_mask"})
    EXPECT_TRUE(LooksLikeItemName(name)) << name;
  for (const char* word : {"Metric", "GPS", "RTK Fixed", "N_", "Int:", "A-A", "L1/L2", "3_", "_x", "No Data",
                           "AERAT2775_150", "IMG_0001.jpg"})
    EXPECT_FALSE(LooksLikeItemName(word)) << word;
}

TEST(ScreensCheck, ContrastIsReadAgainstThePixelsBehindTheText) {
  EXPECT_NEAR(ContrastRatio(0xffffff, 0x000000), 21.0, 0.01);
  EXPECT_NEAR(ContrastRatio(0x777777, 0x777777), 1.0, 0.01);

  TestFrame frame(0x202428);
  frame.Paint({50, 0, 100, 30}, 0xe8dcc0);  // the beige map
  // The text's own pixels in the line do not count as its background.
  frame.Paint({4, 8, 20, 16}, 0xffffff);
  frame.Paint({54, 8, 70, 16}, 0xffffff);
  const std::vector<DrawnText> texts = {Text("on dark", {0, 0, 50, 30}, {0, 0, 50, 24}),
                                        Text("on the map", {50, 0, 100, 30}, {50, 0, 100, 24}),
                                        Text("dark red on grey", {0, 30, 50, 60}, {0, 30, 50, 54}, 0xff8b0000),
                                        // Under a message box's veil: its own colour is gone.
                                        Text("veiled", {50, 30, 100, 60}, {50, 30, 100, 54}, 0xffffffff)};
  frame.Paint({0, 30, 100, 60}, 0x5c6268);
  frame.Paint({10, 38, 30, 46}, 0x8b0000);
  const std::vector<Finding> findings = CheckFrame(texts, frame.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"contrast:on the map", "contrast:dark red on grey"}));
  EXPECT_NE(findings[0].detail.find("#ffffff on #e8dcc0"), std::string::npos) << findings[0].detail;
  // The same text as "on the map", but under a message box's veil: not read, not judged.
  DrawnText veiled = texts[1];
  veiled.behindVeil = true;
  EXPECT_TRUE(CheckFrame({veiled}, frame.Get()).empty());
  // Hidden under a box drawn later, a text is not checked at all.
  DrawnText hidden = texts[1];
  hidden.covered = true;
  EXPECT_TRUE(CheckFrame({hidden, texts[1]}, frame.Get()).size() == 1u);
  // A text whose colour fills its whole line stands on its own colour.
  EXPECT_EQ(BackgroundBehind(frame.Get(), {4, 8, 20, 16}, 0xffffffff), 0xffffffu);
}

TEST(ScreensCheck, TheReviewedListPairsKindAndText) {
  const std::string path = ::testing::TempDir() + "reviewed.tsv";
  std::ofstream(path) << "# comment\nname\tAHMM_NOT_SET\n\ncontrast\tNo Recording\nnot a pair\n";
  std::set<std::pair<std::string, std::string>> reviewed;
  ASSERT_TRUE(ReadReviewedTexts(path, reviewed));
  EXPECT_EQ(reviewed, (std::set<std::pair<std::string, std::string>>{{"name", "AHMM_NOT_SET"}, {"contrast", "No Recording"}}));
  EXPECT_FALSE(ReadReviewedTexts(path + ".missing", reviewed));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace YqTool
