// The layout check of one frame over small fixtures: texts as a frame drew them and the pixels
// behind them.

#include <gtest/gtest.h>

#include <cmath>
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
  Frame Get() const { return {width, height, &rgba, {}, {}}; }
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

TEST(ScreensCheck, TwoTextsOfOneRowWithNoRoomBetweenThemRunIntoEachOther) {
  const TestFrame dark(0x202428);
  // Satellite names a sky plot writes itself (of no kit control): "G2G25" reads as one word.
  const std::vector<DrawnText> texts = {
      Text("G2", {0, 0, 100, 60}, {18, 37, 37, 53}), Text("G25", {0, 0, 100, 60}, {36, 34, 63, 50}),
      // A blank's room apart, or a row apart, they read apart.
      Text("G9", {0, 0, 100, 60}, {66, 34, 85, 50}), Text("G12", {0, 0, 100, 60}, {36, 4, 63, 20})};
  const std::vector<Finding> findings = CheckFrame(texts, dark.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"overlap:G2"}));
  EXPECT_EQ(findings[0].detail, "runs into \"G25\" at x 37, no room between them");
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

TEST(ScreensCheck, SmallTextNeedsMoreContrastThanLargeText) {
  // Grey #868686 on white is 3.64:1: enough for letters 18 px high, too little for smaller ones.
  TestFrame white(0xffffff);
  white.Paint({4, 4, 20, 12}, 0x868686);
  white.Paint({4, 24, 20, 32}, 0x868686);
  white.Paint({64, 4, 80, 12}, 0x868686);
  DrawnText small = Text("small", {0, 0, 60, 20}, {0, 0, 60, 20}, 0xff868686);
  small.size = 15;
  DrawnText large = Text("large", {0, 20, 60, 48}, {0, 20, 60, 44}, 0xff868686);
  large.size = 18;
  // Without its font's measure, a line's height stands for its size.
  const DrawnText unmeasured = Text("unmeasured", {60, 0, 100, 20}, {60, 0, 100, 16}, 0xff868686);
  const std::vector<DrawnText> texts{small, large, unmeasured};
  const std::vector<Finding> findings = CheckFrameWidened(texts, {}, white.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"small-contrast:small", "small-contrast:unmeasured"}));
  EXPECT_NE(findings[0].detail.find("3.64:1, text #868686 on #ffffff, 15 px (4.5:1 wanted)"),
            std::string::npos)
      << findings[0].detail;
  // The common check holds to 3:1 for every size, and a text under 3:1 is its finding alone.
  EXPECT_TRUE(CheckFrame(texts, white.Get()).empty());
  TestFrame light(0xffffff);
  light.Paint({4, 4, 20, 12}, 0xb0b0b0);
  DrawnText faint = Text("faint", {0, 0, 60, 20}, {0, 0, 60, 20}, 0xffb0b0b0);
  faint.size = 12;
  EXPECT_EQ(Kinds(CheckFrame({faint}, light.Get())), (Strings{"contrast:faint"}));
  EXPECT_TRUE(CheckFrameWidened({faint}, {}, light.Get()).empty());
}

TEST(ScreensCheck, ATranslucentTextIsJudgedByTheColourItShows) {
  // Red at three quarters over black shows #c00000: 3.24:1, too little for a 17 px label; at a
  // quarter over the dark ground it shows #581b1e and can hardly be read at all.
  TestFrame frame(0x000000);
  frame.Paint({4, 4, 20, 12}, 0xc00000);
  frame.Paint({0, 30, 100, 60}, 0x202428);
  frame.Paint({4, 38, 20, 46}, 0x581b1e);
  DrawnText label = Text("[2/3] Gallery 2.png", {0, 0, 100, 20}, {0, 0, 100, 20}, 0xc0ff0000);
  label.size = 17;
  DrawnText faint = Text("faint", {0, 30, 100, 60}, {0, 30, 100, 54}, 0x40ff0000);
  faint.size = 17;
  const std::vector<Finding> findings = CheckFrameWidened({label}, {}, frame.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"small-contrast:[2/3] Gallery 2.png"}));
  EXPECT_NE(findings[0].detail.find("3.24:1, text #ff0000 at 75% shows #c00000 on #000000"),
            std::string::npos)
      << findings[0].detail;
  const std::vector<Finding> common = CheckFrame({label, faint}, frame.Get());
  ASSERT_EQ(Kinds(common), (Strings{"contrast:faint"}));
  EXPECT_NE(common[0].detail.find("shows #581b1e on #202428"), std::string::npos) << common[0].detail;
  EXPECT_EQ(ShownColour(0x80ffffff, 0x000000), 0x808080u);
  EXPECT_EQ(ShownColour(0xff123456, 0xffffff), 0x123456u);
}

TEST(ScreensCheck, ACaptionCutToFitIsFoundButACutDataRowIsNot) {
  const TestFrame dark(0x202428);
  DrawnText caption = Text("Antenna He...", {0, 0, 60, 20}, {0, 0, 60, 20});
  caption.elided = true;
  caption.fullText = "Antenna Height";
  DrawnText row = Text("AERAT2775_1...", {0, 20, 60, 40}, {0, 20, 60, 40});
  row.elided = row.dataRow = true;
  row.fullText = "AERAT2775_150 NONE";
  // Three dots of its own are no cut.
  const DrawnText waiting = Text("Filling map...", {0, 40, 100, 60}, {0, 40, 70, 60});
  const std::vector<Finding> findings = CheckFrameWidened({caption, row, waiting}, {}, dark.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"cut:Antenna Height"}));
  EXPECT_EQ(findings[0].detail, "cut to \"Antenna He...\" in its 0,0-60,20");
}

// A picture of w x h whose pixels inside `solid` are opaque `rgb`, the rest see-through.
std::vector<unsigned char> Picture(unsigned w, unsigned h, const Box& solid, uint32_t rgb) {
  std::vector<unsigned char> rgba(std::size_t{w} * h * 4, 0);
  for (unsigned y = 0; y < h; ++y)
    for (unsigned x = 0; x < w; ++x)
      if (x >= solid.left && x < solid.right && y >= solid.top && y < solid.bottom) {
        unsigned char* p = &rgba[(std::size_t{y} * w + x) * 4];
        p[0] = (rgb >> 16) & 0xff, p[1] = (rgb >> 8) & 0xff, p[2] = rgb & 0xff, p[3] = 0xff;
      }
  return rgba;
}

Drawing Image(const std::string& name, Box box, std::size_t order, const std::vector<unsigned char>& rgba,
              unsigned w, unsigned h, bool translucent = false) {
  Drawing drawing;
  drawing.kind = Drawing::Kind::Image;
  drawing.box = box;
  drawing.order = order;
  drawing.name = name;
  drawing.translucent = translucent;
  drawing.mask = PictureMask::Of(w, h, rgba.data());
  return drawing;
}

// A 10 x 10 ring: a rim two pixels wide around a clear middle.
std::vector<unsigned char> Ring() {
  std::vector<unsigned char> rgba = Picture(10, 10, {0, 0, 10, 10}, 0xffffff);
  for (unsigned y = 2; y < 8; ++y)
    for (unsigned x = 2; x < 8; ++x) rgba[(std::size_t{y} * 10 + x) * 4 + 3] = 0;
  return rgba;
}

Drawing Shape(Drawing::Kind kind, Box box, std::size_t order, bool translucent = false) {
  Drawing drawing;
  drawing.kind = kind;
  drawing.box = box;
  drawing.order = order;
  drawing.translucent = translucent;
  return drawing;
}

TEST(ScreensCheck, ATextOverADrawingOrAGlyphIsFoundButNotOverItsBackground) {
  const TestFrame dark(0x202428);
  // The text's letters lie in 10..90 x 24..36 of its 20 px line 20..40, drawn as the 5th item.
  DrawnText text = Text("Pos: N", {0, 0, 100, 60}, {10, 20, 90, 40});
  text.order = 5;
  const auto glyph = Picture(10, 10, {2, 2, 8, 8}, 0xffffff);
  const auto opaque = Picture(10, 10, {0, 0, 10, 10}, 0x404040);
  const struct {
    const char* name;
    Drawing drawing;
    bool found;
  } cases[] = {
      {"a line through the letters", Shape(Drawing::Kind::Line, {0, 30, 100, 30}, 2), true},
      {"a slanted line across them", Shape(Drawing::Kind::Line, {20, 10, 40, 50}, 2), true},
      {"an underline below them", Shape(Drawing::Kind::Line, {10, 39, 90, 39}, 2), false},
      {"a frame around the line", Shape(Drawing::Kind::Outline, {8, 18, 92, 42}, 2), false},
      {"a frame whose side cuts the letters", Shape(Drawing::Kind::Outline, {50, 10, 120, 50}, 2), true},
      {"the panel under the text", Shape(Drawing::Kind::Fill, {0, 0, 100, 60}, 1), false},
      {"a fill under part of it", Shape(Drawing::Kind::Fill, {0, 0, 40, 60}, 1), false},
      {"a box drawn over part of it", Shape(Drawing::Kind::Fill, {60, 0, 100, 60}, 8), true},
      {"a veil over all of it", Shape(Drawing::Kind::Fill, {0, 0, 100, 60}, 9, true), false},
      {"a glyph beside it, its clear margin on the line",
       Image("eye.png", {85, 10, 105, 30}, 3, glyph, 10, 10), false},
      {"a glyph in the letters' way", Image("eye.png", {70, 20, 90, 40}, 3, glyph, 10, 10), true},
      {"a glyph drawn over the letters", Image("eye.png", {70, 20, 90, 40}, 7, glyph, 10, 10), true},
      {"a round button holding the line",
       Image("button.png", {0, 10, 100, 50}, 1, Picture(10, 10, {0, 1, 10, 9}, 0x404040), 10, 10), false},
      {"an opaque picture under part of it", Image("map.png", {0, 0, 40, 60}, 1, opaque, 10, 10), false},
      // A picture's ink, not its box, is what lies under or over the letters.
      {"a ring whose box holds the line, its rim through the letters",
       Image("ring.png", {0, 10, 100, 50}, 1, Ring(), 10, 10), true},
      {"a spinner drawn later on the letters' foot",
       Image("perform_01.png", {40, 31, 60, 51}, 7, glyph, 10, 10), true},
      {"a faint spinner drawn later over them",
       Image("perform_02.png", {60, 20, 80, 40}, 7, glyph, 10, 10, true), true},
      {"a veil of a picture over the whole line", Image("veil.png", {0, 0, 100, 60}, 9, opaque, 10, 10, true),
       false},
  };
  // The frame does not show the glyphs: their contrast is another finding, left out here.
  const auto overDrawings = [](const std::vector<Finding>& findings) {
    Strings kinds;
    for (const Finding& f : findings)
      if (f.kind == "drawing") kinds.push_back(f.kind + ":" + f.text);
    return kinds;
  };
  for (const auto& c : cases)
    EXPECT_EQ(overDrawings(CheckFrameWidened({text}, {c.drawing}, dark.Get())),
              c.found ? Strings{"drawing:Pos: N"} : Strings{})
        << c.name;
  // Many drawings on one text make one finding.
  const std::vector<Finding> grid = CheckFrameWidened(
      {text},
      {Shape(Drawing::Kind::Line, {30, 0, 30, 60}, 6), Shape(Drawing::Kind::Line, {60, 0, 60, 60}, 6)},
      dark.Get());
  ASSERT_EQ(grid.size(), 1u);
  EXPECT_NE(grid[0].detail.find("over a line at 30,20-31,40 and 1 more drawings"), std::string::npos)
      << grid[0].detail;
}

// A grid line under a label's own ground, drawn between the two, shows nothing through the
// letters; a ground too small, see-through or drawn before the line, and a line drawn after the
// text, still run through them.
TEST(ScreensCheck, ALineHiddenUnderTheTextsOwnGroundIsNotThroughItsLetters) {
  const TestFrame white(0xffffff);
  DrawnText text = Text("1564", {0, 0, 100, 60}, {10, 20, 90, 40}, 0xff707070);
  text.order = 5;
  const Drawing grid = Shape(Drawing::Kind::Line, {50, 0, 50, 60}, 2);
  const struct {
    const char* name;
    std::vector<Drawing> drawings;
    bool found;
  } cases[] = {
      {"no ground", {grid}, true},
      {"the label's ground over the line", {grid, Shape(Drawing::Kind::Fill, {10, 20, 90, 40}, 3)}, false},
      {"an opaque picture as the ground",
       {grid, Image("tag.png", {10, 20, 90, 40}, 3, Picture(10, 10, {0, 0, 10, 10}, 0xffffff), 10, 10)}, false},
      {"a ground beside the line", {grid, Shape(Drawing::Kind::Fill, {10, 20, 45, 40}, 3)}, true},
      {"a see-through ground", {grid, Shape(Drawing::Kind::Fill, {10, 20, 90, 40}, 3, true)}, true},
      {"the ground drawn before the line", {Shape(Drawing::Kind::Fill, {10, 20, 90, 40}, 1), grid}, true},
      {"the line drawn after the text",
       {Shape(Drawing::Kind::Fill, {10, 20, 90, 40}, 3), Shape(Drawing::Kind::Line, {50, 0, 50, 60}, 7)}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Kinds(CheckFrameWidened({text}, c.drawings, white.Get())),
              c.found ? Strings{"drawing:1564"} : Strings{})
        << c.name;
}

TEST(ScreensCheck, AGlyphIsReadAgainstWhatLiesUnderIt) {
  // White glyphs 12 x 12 inside 20 x 20 pictures, drawn on the beige map (1.36:1) and on the dark bar.
  TestFrame frame(0xe8dcc0);
  frame.Paint({50, 0, 100, 60}, 0x202428);
  const auto white = Picture(20, 20, {4, 4, 16, 16}, 0xffffff);
  frame.Paint({14, 14, 26, 26}, 0xffffff);
  frame.Paint({64, 14, 76, 26}, 0xffffff);
  const Drawing onMap = Image("softkey.png", {10, 10, 30, 30}, 1, white, 20, 20);
  const Drawing onBar = Image("eye.png", {60, 10, 80, 30}, 2, white, 20, 20);
  const std::vector<Finding> findings = CheckFrameWidened({}, {onMap, onBar}, frame.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"image-contrast:softkey.png"}));
  EXPECT_NE(findings[0].detail.find("1.36:1, glyph #ffffff on #e8dcc0"), std::string::npos)
      << findings[0].detail;
  // Stretched to twice its size the same glyph is read the same way.
  TestFrame big(0xe8dcc0);
  big.Paint({8, 8, 32, 32}, 0xffffff);
  EXPECT_EQ(CheckFrameWidened({}, {Image("softkey.png", {0, 0, 40, 40}, 1, white, 20, 20)}, big.Get()).size(),
            1u);
  // Hidden by a box drawn later, or under a message box's veil, it is not judged.
  EXPECT_TRUE(
      CheckFrameWidened({}, {onMap, Shape(Drawing::Kind::Fill, {0, 0, 50, 60}, 5)}, frame.Get()).empty());
  EXPECT_TRUE(
      CheckFrameWidened({}, {onMap, Shape(Drawing::Kind::Fill, {0, 0, 100, 60}, 5, true)}, frame.Get())
          .empty());
  // A picture without see-through parts (a photo, a panel) or of many colours is no glyph.
  Drawing photo = Image("photo.png", {10, 10, 30, 30}, 1, Picture(20, 20, {0, 0, 20, 20}, 0xffffff), 20, 20);
  // Red, green and blue stripes where the white glyph was.
  std::vector<unsigned char> striped = white;
  for (std::size_t at = 0; at + 3 < striped.size(); at += 4) {
    striped[at + (at / 4) % 3] = 0xff;
    striped[at + ((at / 4) + 1) % 3] = 0;
  }
  const Drawing coloured = Image("logo.png", {10, 10, 30, 30}, 1, striped, 20, 20);
  // The glyph of a control that cannot be used is faint on purpose.
  const Drawing disabled = Image("Camera_disable.png", {10, 10, 30, 30}, 1, white, 20, 20);
  EXPECT_TRUE(CheckFrameWidened({}, {photo, coloured, disabled}, frame.Get()).empty());
  // With a caption or an icon drawn on it later, the picture is a button's body, not a glyph.
  DrawnText caption = Text("OK", {10, 10, 30, 30}, {12, 14, 28, 26}, 0xff000000);
  caption.order = 2;
  EXPECT_TRUE(CheckFrameWidened({caption}, {onMap}, frame.Get()).empty());
  // (the icon itself, white on the white glyph, is judged).
  EXPECT_EQ(Kinds(CheckFrameWidened({}, {onMap, Image("icon.png", {14, 14, 26, 26}, 2, white, 20, 20)},
                                    frame.Get())),
            (Strings{"image-contrast:icon.png"}));
}

TEST(ScreensCheck, ATextPartlyUnderABoxInFrontIsHiddenThereNotDrawnOn) {
  const TestFrame dark(0x202428);
  // A test screen's lock box (60..100) drawn after the text stands over the text's right end.
  DrawnText text = Text("Re-calibrate", {0, 0, 100, 60}, {10, 20, 90, 40});
  text.order = 5;
  const Drawing boxBody = Shape(Drawing::Kind::Fill, {60, 0, 100, 60}, 8);
  const Drawing lineOutside = Shape(Drawing::Kind::Line, {30, 0, 30, 60}, 9);
  const auto drawingFindings = [&](const DrawnText& t, const std::vector<Drawing>& drawings) {
    return Kinds(CheckFrameWidened({t}, drawings, dark.Get()));
  };
  // Without the box in front the body covers the letters: a panel laid over a text by mistake.
  EXPECT_EQ(drawingFindings(text, {boxBody}), (Strings{"drawing:Re-calibrate"}));
  DrawnText underBox = text;
  underBox.inFront = {60, 0, 100, 60};
  EXPECT_TRUE(drawingFindings(underBox, {boxBody}).empty());
  // What the box does not draw still counts: a line through the letters left of it, a cover
  // reaching past it, and whatever was drawn before the text.
  EXPECT_EQ(drawingFindings(underBox, {boxBody, lineOutside}), (Strings{"drawing:Re-calibrate"}));
  EXPECT_EQ(drawingFindings(underBox, {Shape(Drawing::Kind::Fill, {50, 0, 100, 60}, 8)}),
            (Strings{"drawing:Re-calibrate"}));
  EXPECT_EQ(drawingFindings(underBox, {Shape(Drawing::Kind::Line, {70, 0, 70, 60}, 2)}),
            (Strings{"drawing:Re-calibrate"}));
  // A line the box writes over the hidden part is read on the box; one drawn before the box, or
  // reaching left of it, still stands on the letters.
  DrawnText boxLine = Text("Start", {60, 0, 100, 60}, {64, 20, 96, 40});
  boxLine.order = 9;
  const auto overlaps = [&](const DrawnText& behind, const DrawnText& over) {
    Strings found;
    for (const std::string& kind : Kinds(CheckFrame({behind, over}, dark.Get())))
      if (kind.rfind("overlap:", 0) == 0) found.push_back(kind);
    return found;
  };
  EXPECT_EQ(overlaps(text, boxLine), (Strings{"overlap:Re-calibrate"}));
  EXPECT_TRUE(overlaps(underBox, boxLine).empty());
  DrawnText earlier = boxLine;
  earlier.order = 3;
  EXPECT_EQ(overlaps(underBox, earlier), (Strings{"overlap:Re-calibrate"}));
  DrawnText wide = boxLine;
  wide.line = {40, 20, 96, 40};
  EXPECT_EQ(overlaps(underBox, wide), (Strings{"overlap:Re-calibrate"}));
}

// A w x w picture whose ink is a frame `width` px wide along its edges, with `inside` also inked.
std::vector<unsigned char> BorderPicture(unsigned w, unsigned width, uint32_t rgb, const Box& inside = {}) {
  std::vector<unsigned char> rgba = Picture(w, w, {0, 0, double(w), double(w)}, rgb);
  for (unsigned y = width; y < w - width; ++y)
    for (unsigned x = width; x < w - width; ++x)
      if (!(x >= inside.left && x < inside.right && y >= inside.top && y < inside.bottom))
        rgba[(std::size_t{y} * w + x) * 4 + 3] = 0;
  return rgba;
}

TEST(ScreensCheck, ABorderAroundATileIsNoGlyphButARingOrAMarkedFrameIs) {
  // The home tiles' outline at rest, #393e43 on the panel #2e3338 (1.2:1).
  TestFrame frame(0x2e3338);
  const unsigned w = 40;
  const auto paintInk = [&](const std::vector<unsigned char>& rgba, double left, double top) {
    for (unsigned y = 0; y < w; ++y)
      for (unsigned x = 0; x < w; ++x)
        if (rgba[(std::size_t{y} * w + x) * 4 + 3] >= 128) frame.Paint({left + x, top + y, left + x + 1, top + y + 1}, 0x393e43);
  };
  const auto border = BorderPicture(w, 2, 0x393e43);
  std::vector<unsigned char> ring(std::size_t{w} * w * 4, 0);
  for (unsigned y = 0; y < w; ++y)
    for (unsigned x = 0; x < w; ++x) {
      const double r = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - w / 2.0);
      if (r >= w / 2.0 - 3 && r < w / 2.0) {
        unsigned char* p = &ring[(std::size_t{y} * w + x) * 4];
        p[0] = 0x39, p[1] = 0x3e, p[2] = 0x43, p[3] = 0xff;
      }
    }
  const auto marked = BorderPicture(w, 2, 0x393e43, {18, 18, 22, 22});  // a frame with a dot inside
  paintInk(border, 0, 0);
  paintInk(ring, 50, 0);
  paintInk(marked, 0, 20);
  const Drawing tile = Image("IconEmpty.png", {0, 0, 40, 40}, 1, border, w, w);
  EXPECT_TRUE(PictureMask::Of(w, w, border.data())->border);
  EXPECT_TRUE(CheckFrameWidened({}, {tile}, frame.Get()).empty());
  EXPECT_EQ(Kinds(CheckFrameWidened({}, {Image("RadioButtonEmpty.png", {50, 0, 90, 40}, 1, ring, w, w)},
                                    frame.Get())),
            (Strings{"image-contrast:RadioButtonEmpty.png"}));
  EXPECT_FALSE(PictureMask::Of(w, w, marked.data())->border);
}

TEST(ScreensCheck, AControlsBoxThatABarHidesOrCoversIsFound) {
  const TestFrame dark(0x202428);
  Frame frame = dark.Get();
  frame.statusBar = {0, 0, 100, 10};
  frame.bottomLine = {0, 50, 100, 60};
  auto inside = [](const std::string& text, std::vector<Box> panels) {
    const Box& own = panels.front();
    DrawnText drawn = Text(text, own, {own.left + 2, own.top + 2, own.left + 30, own.top + 8});
    drawn.order = 20;
    drawn.panels = std::move(panels);
    return drawn;
  };
  std::vector<DrawnText> texts = {
      // A panel whose top edge the status bar, drawn after it, hides; its caption's own box is clear.
      inside("Name: DEFAULT", {{4, 12, 40, 20}, {2, 6, 48, 30}}),
      // A button drawn over the bottom line.
      inside("Camera StakeOut", {{50, 40, 98, 54}, {50, 10, 100, 50}}),
      // A box of its own that reaches a bar by the measuring tolerance stands beside it; one
      // that draws no box of its own there (a label on the screen's ground) hides nothing.
      inside("Next", {{4, 38, 40, 52}}), inside("Bats,°C", {{60, 7, 90, 20}}),
      // The bars' own texts carry no panels.
      Text("12:00", {0, 0, 40, 10}, {2, 0, 30, 10})};
  texts.back().order = 20;
  const std::vector<Drawing> drawings = {
      Shape(Drawing::Kind::Fill, {2, 6, 48, 30}, 1),    // the panel
      Shape(Drawing::Kind::Fill, {0, 0, 100, 10}, 2),   // the status bar
      Shape(Drawing::Kind::Fill, {0, 50, 100, 60}, 3),  // the bottom line
      Shape(Drawing::Kind::Fill, {50, 40, 98, 54}, 4),  // the button
      Shape(Drawing::Kind::Fill, {4, 38, 40, 52}, 5)};
  const std::vector<Finding> findings = CheckFrameWidened(texts, drawings, frame);
  ASSERT_EQ(Kinds(findings), (Strings{"bars:Name: DEFAULT", "bars:Camera StakeOut"}));
  EXPECT_EQ(findings[0].detail, "its 2,6-48,30 lies under the status bar 0,0-100,10 at 2,6-48,10");
  EXPECT_EQ(findings[1].detail, "its 50,40-98,54 is drawn over the bottom line 0,50-100,60 at 50,50-98,54");
  // Hidden bars hide nothing, and a bar that paints nothing lets the screen show through.
  EXPECT_TRUE(CheckFrameWidened(texts, drawings, dark.Get()).empty());
  EXPECT_TRUE(CheckFrameWidened(texts, {drawings[0], drawings[3], drawings[4]}, frame).empty());
}

TEST(ScreensCheck, AControlsBoxPastTheScreensEdgeOrDrawnOverItsSiblingIsFound) {
  const TestFrame dark(0x202428);
  int pwr = 0, gnss = 0;
  std::vector<ControlBox> controls = {
      {{0, 0, 100, 60}, -1, nullptr, "Screen"},
      {{80, 0, 110, 14}, 0, &pwr, "Label"},     // a column's caption whose cell runs off the screen
      {{76, 14, 106, 28}, 0, nullptr, "Cell"},  // the cell, its body cut by the screen
      {{0, 14, 40, 28}, 0, &gnss, "Label"},     // a caption on the screen's very side
      {{0, 30, 50, 60}, 0, nullptr, "Button"},
      {{40, 30, 90, 60}, 0, nullptr, "Tile"},  // drawn over the button's right end
      {{10, 34, 30, 56}, 0, nullptr, "Icon"},  // standing on the button's body
      {{40, 14, 76, 28}, 0, nullptr, "List"},
      {{40, 20, 76, 70}, 7, nullptr, "Row"}};  // scrolled past the list, which cuts it
  DrawnText caption = Text("Pwr,W", {80, 0, 110, 14}, {82, 0, 98, 14}, 0xffffffff, &pwr);
  caption.order = 1;
  DrawnText side = Text("GNSS", {0, 14, 40, 28}, {0, 14, 30, 28}, 0xffffffff, &gnss);
  side.order = 2;
  Drawing row = Shape(Drawing::Kind::Fill, {40, 20, 76, 70}, 8);
  row.clip = {40, 14, 76, 28};
  const std::vector<Drawing> drawings = {
      Shape(Drawing::Kind::Fill, {76, 14, 106, 28}, 3),
      Shape(Drawing::Kind::Fill, {0, 30, 50, 60}, 4),
      Shape(Drawing::Kind::Fill, {40, 30, 90, 60}, 5),
      Image("icon.png", {10, 34, 30, 56}, 6, Picture(10, 10, {0, 0, 10, 10}, 0xffffff), 10, 10),
      row,
      Shape(Drawing::Kind::Fill, {0, 0, 100, 60}, 9, true)};
  const std::vector<Finding> findings = CheckBoxes(controls, {caption, side}, drawings, dark.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"box:Pwr,W", "box:Cell", "box:GNSS", "box:Button"}));
  EXPECT_EQ(findings[0].detail, "its 80,0-110,14 past the screen's right edge 0,0-100,60");
  EXPECT_EQ(findings[1].detail,
            "its 76,14-106,28 draws 76,14-106,28 past the screen's right edge 0,0-100,60");
  EXPECT_EQ(findings[2].detail, "its text \"GNSS\" 0,14-30,28 stands on the screen's left edge");
  EXPECT_EQ(findings[3].detail,
            "its 0,30-50,60 and its sibling \"Tile\" 40,30-90,60 draw over each other at 40,30-50,60");
}

TEST(ScreensCheck, APartTallerThanItsRowStandsOnItUnlessItCoversTheRowsEnd) {
  // Three rows of 12 px, each a caption (whose box the row's ground fills) and a part of 16 x 20 px
  // drawn later: the first part's middle on its row, off the row's ends (a check box standing 4 px
  // out of its row); the second's middle on its row, over the row's right end; the third's middle
  // below its row.
  const TestFrame dark(0x202428);
  std::vector<ControlBox> controls = {{{0, 0, 100, 60}, -1, nullptr, "Screen"}};
  std::vector<Drawing> drawings;
  const Box rows[] = {{4, 4, 96, 16}, {4, 22, 96, 34}, {4, 38, 96, 50}};
  const Box parts[] = {{70, 0, 86, 20}, {84, 18, 100, 38}, {70, 44, 86, 58}};
  const char* names[] = {"inside", "end", "below"};
  for (int r = 0; r < 3; ++r) {
    const int row = int(controls.size());
    controls.push_back({rows[r], 0, nullptr, names[r]});
    controls.push_back({rows[r], row, nullptr, names[r]});
    controls.push_back({parts[r], row, nullptr, "mark"});
    drawings.push_back(Shape(Drawing::Kind::Fill, rows[r], std::size_t(10 * r + 1)));
    drawings.push_back(Image("mark.png", parts[r], std::size_t(10 * r + 2), Picture(16, 20, {0, 0, 16, 20}, 0x2070c0),
                             16, 20));
  }
  const std::vector<Finding> findings = CheckBoxes(controls, {}, drawings, dark.Get());
  ASSERT_EQ(Kinds(findings), (Strings{"box:end", "box:below"}));
  EXPECT_EQ(findings[0].detail,
            "its 4,22-96,34 and its sibling \"mark.png\" 84,18-100,38 draw over each other at 84,22-96,34");
}

TEST(ScreensCheck, AListThatPagesRowsItHasTheRoomToShowIsFound) {
  // The rule reads the lists' boxes, not the pixels.
  const Frame bare{800, 480, nullptr, {}, {}};
  Frame frame = bare;
  frame.bottomLine = {0, 400, 800, 480};
  // Half the screen empty below a list of two pages: eight rows of 24 px would still fit.
  const PagedList half{{8, 60, 792, 200}, 2, 24};
  const std::vector<Finding> findings = CheckListRoom({half}, {}, frame);
  ASSERT_EQ(Kinds(findings), (Strings{"rows:list"}));
  EXPECT_EQ(findings[0].detail, "its 2 pages in 8,60-792,200 leave room for 8 rows more below it, down to 400");
  // A list of one page, one whose room a row of buttons below it takes, one with less than a row
  // left above the bottom line, and one above a control beside it (not in its columns).
  const PagedList onePage{{8, 60, 792, 200}, 1, 24};
  const PagedList aboveButtons{{8, 60, 792, 200}, 3, 24};
  const PagedList full{{8, 60, 792, 380}, 3, 24};
  const PagedList left{{8, 60, 396, 200}, 2, 24};
  EXPECT_TRUE(CheckListRoom({onePage, full}, {}, frame).empty());
  EXPECT_TRUE(CheckListRoom({aboveButtons}, {{8, 204, 200, 252}, {600, 204, 792, 252}}, frame).empty());
  EXPECT_EQ(CheckListRoom({left}, {{404, 204, 792, 252}}, frame).size(), 1u);
  // Without a bottom line the frame's foot ends the room.
  EXPECT_EQ(CheckListRoom({full}, {}, bare).size(), 1u);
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

TEST(ScreensCheck, AReviewedLineWithAScreenPassesTheTextOnThatScreenOnly) {
  const std::string path = ::testing::TempDir() + "reviewed-screen.tsv";
  std::ofstream(path) << "image-contrast\tRadioButtonEmpty.png\t355\ncontrast\tNo Recording\n";
  std::set<std::pair<std::string, std::string>> reviewed;
  ASSERT_TRUE(ReadReviewedTexts(path, reviewed));
  EXPECT_TRUE(IsReviewed(reviewed, "image-contrast", "RadioButtonEmpty.png", 355));
  EXPECT_FALSE(IsReviewed(reviewed, "image-contrast", "RadioButtonEmpty.png", 356));
  EXPECT_TRUE(IsReviewed(reviewed, "contrast", "No Recording", 1));
  std::remove(path.c_str());
}

TEST(ScreensCheck, AReviewedClockStandsForEveryTimeOnItsScreen) {
  const std::string path = ::testing::TempDir() + "reviewed-clock.tsv";
  std::ofstream(path) << "outside\t#\t288\ncontrast\t#\n";
  std::set<std::pair<std::string, std::string>> reviewed;
  ASSERT_TRUE(ReadReviewedTexts(path, reviewed));
  EXPECT_TRUE(IsReviewed(reviewed, "outside", "10:00:18", 288));
  EXPECT_TRUE(IsReviewed(reviewed, "outside", "9:59:07", 288));
  EXPECT_FALSE(IsReviewed(reviewed, "outside", "10:00:18", 289));
  EXPECT_FALSE(IsReviewed(reviewed, "outside", "Schedule", 288));
  EXPECT_FALSE(IsReviewed(reviewed, "contrast", "10:00:18", 1)) << "a steady form holds on its screen only";
  std::remove(path.c_str());
}

}  // namespace
}  // namespace YqTool
