// Drawing rules and writing pictures: faults stop with the table row and leave nothing behind;
// drawn pictures have the size and shape the table asks for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "DrawingRules.h"
#include "IconFontMap.h"
#include "PictureRenderer.h"
#include "PictureSet.h"
#include "TsvTable.h"

namespace AssetGen {
namespace {

namespace fs = std::filesystem;

// The folder is named after the running test, so an object can only be made inside a test body,
// where current_test_info() is not null. Two objects alive at once in one test would share the
// folder, and the second would wipe the first one's files.
class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() /
            ("yq-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by a run that ended before its destructor would otherwise be counted by
    // FileCount().
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }
  std::string Write(const std::string& name, const std::string& text) const {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(path_ / name) << text;
    return (path_ / name).string();
  }
  std::size_t FileCount() const {
    std::size_t count = 0;
    // Folders are walked but not counted, so a subfolder made for a picture that then failed still
    // gives 0.
    for (const auto& e : fs::recursive_directory_iterator(path_)) count += e.is_regular_file() ? 1 : 0;
    return count;
  }

 private:
  fs::path path_;
};

// With this palette the word "icon" in a width or height column means 32 pixels, "white" is opaque
// white and "none" is fully transparent.
Palette TestPalette() {
  Palette palette;
  palette.Set("colour.white", "ffffffff");
  palette.Set("colour.none", "00000000");
  palette.Set("metric.icon", "32");
  return palette;
}

// Gives the message of the TableError raised by reading or resolving, or an empty string if
// neither fails. Searching the empty string finds nothing, so a missing fault fails the caller's
// EXPECT_NE against npos.
std::string ResolveError(const std::string& rules, const std::string& key) {
  TempFolder folder;
  const std::string path = folder.Write("drawing.tsv", rules);
  try {
    DrawingRules::Read(path).Resolve(key, "x", TestPalette());
  } catch (const TableError& error) {
    return error.what();
  }
  return "";
}

// "=" leaves a field open for a later matching row. All three rows match the key: the first gives
// only the width 64, the second only the glyph, and the third the kind, the height 32 and the
// colours. Its own width "icon" comes too late.
TEST(DrawingRules, EachFieldComesFromTheFirstRowThatGivesIt) {
  TempFolder folder;
  const std::string path = folder.Write("drawing.tsv",
                                        "*/Big*\t=\t64\t=\t=\t=\t=\n"
                                        "*Bluetooth*\t=\t=\t=\t=\t=\tbluetooth\n"
                                        "Status/*\ticon\ticon\ticon\twhite\tnone\t=\n");
  const PictureSpec spec = DrawingRules::Read(path).Resolve("Status/BigBluetooth", "BigBluetooth", TestPalette());
  EXPECT_EQ(spec.kind, PictureKind::Icon);
  EXPECT_EQ(spec.width, 64u);
  EXPECT_EQ(spec.height, 32u);
  EXPECT_EQ(spec.foreground, 0xffffffffu);
  EXPECT_EQ(spec.glyph, "bluetooth");
  EXPECT_EQ(spec.glyphSource, path + ":2");
}

// Row 3 spells the key out without wildcards, so its kind, height and glyph win although rows 1
// and 2 also match and stand earlier. The last argument of FieldRow counts the columns after the
// pattern: 0 is the kind, 5 the glyph.
TEST(DrawingRules, ARowNamingThePictureOutranksEarlierPatterns) {
  TempFolder folder;
  const std::string path = folder.Write("drawing.tsv",
                                        "*/Center\t=\t=\t=\t=\t=\tcenter_focus_weak\n"
                                        "Panel/*\ticon\ticon\ticon\twhite\tnone\tcircle\n"
                                        "Panel/Center\tmark\t=\t64\t=\t=\tadd\n"
                                        "Panel/Center?\tlabel\t=\t=\t=\t=\t=\n"
                                        "Corner/*\tfill\ticon\ticon\twhite\tnone\t-\n");
  const DrawingRules rules = DrawingRules::Read(path);
  const PictureSpec own = rules.Resolve("Panel/Center", "Center", TestPalette());
  EXPECT_EQ(own.kind, PictureKind::Mark);
  EXPECT_EQ(own.glyph, "add");
  EXPECT_EQ(own.height, 64u);
  EXPECT_EQ(own.width, 32u);  // a field the own row leaves open still comes from the patterns
  // A picture without a row of its own keeps the first pattern, whatever rows come later.
  const PictureSpec other = rules.Resolve("Corner/Center", "Center", TestPalette());
  // Row 1 gives this glyph before the "-" of row 5 is reached.
  EXPECT_EQ(other.glyph, "center_focus_weak");
  EXPECT_EQ(rules.Resolve("Panel/Centre", "Centre", TestPalette()).kind, PictureKind::Icon);
  EXPECT_EQ(rules.FieldRow("Panel/Center", 5)->line, 3);
  EXPECT_EQ(rules.FieldRow("Panel/Centre", 5)->line, 2);
  // No pattern matches this key, and the answer is then a null pointer that callers must check.
  EXPECT_EQ(rules.FieldRow("Elsewhere/Centre", 0), nullptr);
}

TEST(DrawingRules, FaultsNameTheirRow) {
  EXPECT_NE(ResolveError("a\tsquiggle\t1\t1\twhite\tnone\t-\n", "a").find("drawing.tsv:1: unknown kind 'squiggle'"),
            std::string::npos);
  EXPECT_NE(ResolveError("# c\na\tfill\t0\ticon\twhite\tnone\t-\n", "a").find("drawing.tsv:2: width of zero"),
            std::string::npos);
  EXPECT_NE(ResolveError("a\tfill\ticon\tnope\twhite\tnone\t-\n", "a").find("drawing.tsv:1: unknown height 'nope'"),
            std::string::npos);
  EXPECT_NE(ResolveError("a\ticon\ticon\ticon\twhite\tnone\t-\n", "a").find("drawing.tsv:1: a icon needs a glyph"),
            std::string::npos);
  EXPECT_NE(ResolveError("a\tfill\ticon\ticon\twhite\tnone\t-\n", "b").find("no row gives every field of 'b'"),
            std::string::npos);
}

// A side word alone rounds both corners of that side, and a second word narrows it to one: "Right"
// gives two corners, "RightBottom" one. "Corner_Left_Top" and "LeftRectangle" stay square despite
// their side words, while "Rectangular" rounds all four.
TEST(PieceShape, NamesSayWhichCornersAreRound) {
  EXPECT_EQ(PieceShapeOf("BlueLeft").corners, kTopLeft | kBottomLeft);
  EXPECT_EQ(PieceShapeOf("Right").corners, kTopRight | kBottomRight);
  EXPECT_EQ(PieceShapeOf("Round_Left_Top").corners, kTopLeft);
  EXPECT_EQ(PieceShapeOf("RightBottom").corners, kBottomRight);
  EXPECT_EQ(PieceShapeOf("LLcorner").corners, kBottomLeft);
  EXPECT_EQ(PieceShapeOf("URcorner").corners, kTopRight);
  EXPECT_EQ(PieceShapeOf("Corner_Left_Top").corners, 0u);
  EXPECT_EQ(PieceShapeOf("LeftRectangle").corners, 0u);
  EXPECT_EQ(PieceShapeOf("CentreHorizontal").corners, 0u);
  EXPECT_EQ(PieceShapeOf("Background").corners, 0u);
  EXPECT_EQ(PieceShapeOf("BlueRectangular").corners, unsigned{kAllCorners});
}

// The font paths come from the build as string literals, which the compiler joins with the file
// names that follow them.
struct Fonts {
  FontFace icons{ICON_FONT};
  IconFontMap names = IconFontMap::Read(ICON_NAMES);
  FontFace text{DEJAVU_FOLDER "/DejaVuSans.ttf"};
  FontFace bold{DEJAVU_FOLDER "/DejaVuSans-Bold.ttf"};
  PictureFonts Get() const { return {icons, names, text, bold}; }
};

TEST(DrawPicture, ShapesFollowTheirSpec) {
  Fonts fonts;
  PictureSpec cap{PictureKind::Piece, 24, 56, 0xff1f6fb5, 0, "", ""};
  const Canvas left = DrawPicture(cap, "BlueLeft", fonts.Get());
  // The colour is packed as ARGB, so shifting right by 24 leaves the alpha, and 0 means fully
  // transparent. The picture's name, not the spec, tells which side is rounded.
  EXPECT_EQ(left.PixelArgb(0, 0) >> 24, 0u);           // rounded away
  EXPECT_EQ(left.PixelArgb(23, 0), 0xff1f6fb5u);       // the open side stays square
  EXPECT_EQ(left.PixelArgb(12, 28), 0xff1f6fb5u);

  PictureSpec icon{PictureKind::Icon, 32, 32, 0xffffffff, 0, "bluetooth", "t:1"};
  const Canvas drawn = DrawPicture(icon, "Bluetooth", fonts.Get());
  int ink = 0;
  // Counts the pixels that are more than half opaque, so faint edge pixels do not pass for a drawn
  // glyph.
  for (unsigned y = 0; y < 32; ++y)
    for (unsigned x = 0; x < 32; ++x) ink += (drawn.PixelArgb(x, y) >> 24) > 128 ? 1 : 0;
  EXPECT_GT(ink, 40);

  PictureSpec frame0{PictureKind::Spinner, 50, 50, 0xffffffff, 0, "", ""};
  // Both frames share one spec, so only the number in the name can make them differ.
  const Canvas first = DrawPicture(frame0, "perform_01", fonts.Get());
  const Canvas second = DrawPicture(frame0, "perform_02", fonts.Get());
  EXPECT_NE(first.Rgba(), second.Rgba());  // the head moves from frame to frame
}

// A figure's commands put its lines, points and areas where the grid says, in the foreground
// over the background, and nowhere else.
TEST(DrawPicture, AFigureDrawsItsCommandsOnTheGrid) {
  Fonts fonts;
  constexpr uint32_t kInk = 0xffffffff, kPaper = 0xff3a3f44;
  // 100 x 100 pixels: the grid's square is 84 pixels wide from (8, 8).
  const PictureSpec spec{PictureKind::Figure, 100, 100, kInk, kPaper,
                         "L 0,50 100,50; D 0,100 100,100; P 0,0 40,0 40,40 0,40; O 100,0; C 70,70 10; T 25,75 A", "t:7"};
  const Canvas figure = DrawPicture(spec, "A-A", fonts.Get());
  // Turns a grid coordinate from 0 to 100 into a pixel: 0 gives 8, 50 gives 50 and 100 gives 92.
  const auto pixel = [](double grid) { return static_cast<unsigned>(8 + grid * 0.84); };
  // Looks at the red channel alone: ink has 0xff there and paper 0x3a, so the polygon's tint must
  // stay at or below 0xd0 to count as not inked.
  const auto inked = [&](unsigned x, unsigned y) { return ((figure.PixelArgb(x, y) >> 16) & 0xff) > 0xd0; };
  // Strokes are anti-aliased: a stroke lies on one of the pixels next to its grid line.
  const auto stroked = [&](double gx, double gy) {
    for (unsigned y = pixel(gy) - 1; y <= pixel(gy) + 1; ++y)
      for (unsigned x = pixel(gx) - 1; x <= pixel(gx) + 1; ++x)
        if (inked(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(stroked(50, 50)) << "the line across the middle";
  EXPECT_EQ(figure.PixelArgb(pixel(50), pixel(45)), kPaper) << "beside the line";
  EXPECT_TRUE(stroked(100, 0)) << "the point in the top right corner";
  EXPECT_TRUE(stroked(70, 60)) << "the circle's top";
  EXPECT_EQ(figure.PixelArgb(pixel(70), pixel(70)), kPaper) << "inside the circle";
  // The polygon: its edge in ink, its inside tinted between ink and paper.
  EXPECT_TRUE(stroked(0, 20));
  const uint32_t inside = figure.PixelArgb(pixel(20), pixel(20));
  EXPECT_NE(inside, kPaper);
  EXPECT_FALSE(inked(pixel(20), pixel(20)));
  // The dashed line along the bottom: ink and gaps.
  int ink = 0, gaps = 0;
  // The conditional picks which counter to increase. Columns 9 to 89 are looked at, on pixel rows
  // 91 and 92, since the stroke may lie on either.
  for (unsigned x = pixel(2); x < pixel(98); ++x) (inked(x, pixel(100)) || inked(x, pixel(100) - 1) ? ink : gaps)++;
  EXPECT_GT(ink, 10);
  EXPECT_GT(gaps, 10);
  // The label: ink around its place.
  int label = 0;
  // This window covers columns 20 to 36 and rows 62 to 78, clear of the middle line, the polygon
  // and the circle, so ink found here belongs to the letter.
  for (unsigned y = pixel(65); y < pixel(85); ++y)
    for (unsigned x = pixel(15); x < pixel(35); ++x) label += inked(x, y) ? 1 : 0;
  EXPECT_GT(label, 5);

  // Among these are a line with one point, an unknown command, a circle without a radius, an empty
  // text and a label without words. Each must raise a TableError naming the row "t:7". ADD_FAILURE
  // does not leave the test, so the remaining texts are still tried.
  for (const char* wrong : {"L 10,10", "Q 1,1 2,2", "L 1;2 3,4", "C 50,50", "A 50,50 10 0", "", "T 10,10"}) {
    PictureSpec bad = spec;
    bad.glyph = wrong;
    try {
      DrawPicture(bad, "A-A", fonts.Get());
      ADD_FAILURE() << "accepted '" << wrong << "'";
    } catch (const TableError& error) {
      EXPECT_NE(std::string(error.what()).find("t:7"), std::string::npos) << error.what();
    }
  }
}

TEST(DrawPicture, PanelOverlaysLeaveThePanelShowingThrough) {
  Fonts fonts;
  const PictureSpec mark{PictureKind::Mark, 382, 393, 0xffd03434, 0, "add", "t:1"};
  const Canvas centre = DrawPicture(mark, "Center", fonts.Get());
  EXPECT_EQ(centre.PixelArgb(191, 196), 0xffd03434u);  // the cross's middle
  EXPECT_EQ(centre.PixelArgb(20, 20) >> 24, 0u);
  // This is 46 pixels above the middle, so an arm that grew with the panel would reach it.
  EXPECT_EQ(centre.PixelArgb(191, 150) >> 24, 0u);      // the mark stays small
  // Ringed: the ring just outside the cross's arm, nothing further out.
  const PictureSpec ringed{PictureKind::Mark, 382, 393, 0xffd03434, 0xff101214, "add", "t:1"};
  const Canvas ringedCentre = DrawPicture(ringed, "Center", fonts.Get());
  EXPECT_EQ(ringedCentre.PixelArgb(191, 196), 0xffd03434u);
  int ring = 0;
  for (unsigned y = 170; y < 222; ++y)
    for (unsigned x = 165; x < 217; ++x) ring += ringedCentre.PixelArgb(x, y) == 0xff101214u ? 1 : 0;
  EXPECT_GT(ring, 40);
  EXPECT_EQ(ringedCentre.PixelArgb(20, 20) >> 24, 0u);

  // The scale label gives the width of the whole map area: the bar runs from edge to edge.
  const PictureSpec bar{PictureKind::ScaleBar, 382, 393, 0xff101214, 0, "", ""};
  const Canvas scale = DrawPicture(bar, "Scale", fonts.Get());
  // The outermost columns 0 and 381 are included because a margin of even one pixel would make the
  // bar shorter than the map area.
  for (unsigned x : {0u, 1u, 95u, 191u, 286u, 380u, 381u}) EXPECT_EQ(scale.PixelArgb(x, 366), 0xff101214u) << x;
  EXPECT_EQ(scale.PixelArgb(0, 362), 0xff101214u) << "the left end's tick";
  EXPECT_EQ(scale.PixelArgb(381, 362), 0xff101214u) << "the right end's tick";
  EXPECT_EQ(scale.PixelArgb(191, 196) >> 24, 0u);
  EXPECT_EQ(scale.PixelArgb(191, 390) >> 24, 0u);  // the scale's value is written below the bar
}

TEST(DrawPicture, AnIconTheFontLacksNamesItsRow) {
  Fonts fonts;
  PictureSpec icon{PictureKind::Icon, 32, 32, 0xffffffff, 0, "no_such_icon", "drawing.tsv:17"};
  try {
    DrawPicture(icon, "x", fonts.Get());
    FAIL() << "no fault";
  } catch (const TableError& error) {
    // The whole message is compared: the spec's glyph source stands unchanged in front of it.
    EXPECT_STREQ(error.what(), "drawing.tsv:17: the icon font has no glyph 'no_such_icon'");
  }
}

// A path that leaves the target folder and an icon that cannot be drawn must both throw without
// leaving a file. The good picture is written last, after the count of 0 has been checked, and
// shows that the same folder does accept pictures.
TEST(WritePictures, FaultsLeaveNothingHalfWritten) {
  TempFolder folder;
  const FontFiles files{ICON_FONT, DEJAVU_FOLDER "/DejaVuSans.ttf", DEJAVU_FOLDER "/DejaVuSans-Bold.ttf"};
  const IconFontMap names = IconFontMap::Read(ICON_NAMES);
  const PictureSpec fill{PictureKind::Fill, 4, 4, 0xff000000, 0, "", ""};
  EXPECT_THROW(WritePictures({{"../outside.png", "outside", fill}}, folder.Path().string(), files, names, 1),
               TableError);
  EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "outside.png"));
  const PictureSpec bad{PictureKind::Icon, 8, 8, 0xff000000, 0, "no_such_icon", "t:3"};
  EXPECT_THROW(WritePictures({{"A/bad.png", "bad", bad}}, folder.Path().string(), files, names, 1), TableError);
  EXPECT_EQ(folder.FileCount(), 0u);
  WritePictures({{"A/good.png", "good", fill}}, folder.Path().string(), files, names, 2);
  EXPECT_EQ(folder.FileCount(), 1u);  // the picture, and no temporary file beside it
  EXPECT_TRUE(fs::exists(folder.Path() / "A/good.png"));
}

// The first rule is spaced out and the second is packed without blanks. The digits after the
// backslash are the hexadecimal code point, and a name is found only when it matches whole, so
// "bluetoot" fails.
TEST(IconFontMap, ReadsTheStyleSheetRules) {
  const IconFontMap map = IconFontMap::FromText(
      ".material-icons.bluetooth:before {\n    content: \"\\e1a7\"; }\n.material-icons.wifi:before{content:\"\\e63e\";}");
  char32_t code = 0;
  ASSERT_TRUE(map.Find("bluetooth", code));
  EXPECT_EQ(code, 0xe1a7u);
  ASSERT_TRUE(map.Find("wifi", code));
  EXPECT_EQ(code, 0xe63eu);
  EXPECT_FALSE(map.Find("bluetoot", code));
}

}  // namespace
}  // namespace AssetGen
