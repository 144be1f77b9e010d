// The overlay as the kit's wrappers receive it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "MapControl/Control/MapOverlayDrawing.h"

namespace {

// Checks the draw calls that DrawMapOverlay makes for given texts, styles and a control rectangle.
// SetUp installs recorders as the global graphics and font wrappers, with font metrics simple
// enough to work out positions by hand. A test then draws once and compares the filtered call list
// from Drawn with the expected strings, so both the order and the arguments count.
class MapOverlayDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx_ = new CGfxWrapRecorder;
    CGfxWrap::SetInstance(gfx_);
    CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
    CFntWrap::GetInstance()->LoadFont(FontResource_t{5}, "a.ttf", 20,
                                      0);  // 10 px per character, 20 px per line
    CFntWrap::GetInstance()->LoadFont(FontResource_t{6}, "b.ttf", 10,
                                      0);  // 5 px per character, 10 px per line
    gfx_->SetImageSize(ImageResource_t{7}, 32, 32);
    // Each style has its own colour, so a text drawn with another's style shows up even where two
    // share font 5.
    styles_.coord = {1, 2, 3, 255, FontResource_t{5}, 0, 0};
    styles_.scale = {4, 5, 6, 128, FontResource_t{6}, 0, 0};
    styles_.name = {7, 8, 9, 255, FontResource_t{5}, 0, 0};
  }
  void TearDown() override {
    // The font recorder was built on gfx_, so it goes first.
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
  }
  // The drawing calls, without the measuring.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> drawn;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "Blit" accepts "BlitImgExt 7 ...".
    for (const std::string& call : gfx_->GetCalls())
      if (call.rfind("Text", 0) == 0 || call.rfind("SetForeground", 0) == 0 || call.rfind("Blit", 0) == 0)
        drawn.push_back(call);
    return drawn;
  }

  CGfxWrapRecorder* gfx_ = nullptr;
  MapControl::OverlayStyles styles_;
};

TEST_F(MapOverlayDrawingTest, TextsAndModeImageGoToTheirCornersOfTheControl) {
  // A control 800 x 400 at (0, 40).
  MapControl::DrawMapOverlay({L"N 1", L"2 x 3m", L"Map  [Local]"}, styles_, ImageResource_t{7}, 0.0f, 40.0f,
                             800.0f, 400.0f);
  // The y values include the control's top of 40: 40 + 400 - 20 - 1 = 419 for font 5. "2 x 3m" has
  // 6 characters of 5 px, hence the width of 30.
  const std::vector<std::string> expected = {
      "SetForegroundColor 1 2 3 255",   "Text 5 80 419 N 1",           // bottom left: 400 - 20 - 1
      "SetForegroundColor 4 5 6 128",   "Text 6 690 429 2 x 3m",       // bottom right: 800 - 80 - 30
      "SetForegroundColor 7 8 9 255",   "Text 5 80 41 Map  [Local]",   // top left
      "BlitImgExt 7 688 41 32 32 255",                                 // top right: 800 - 80 - 32
  };
  EXPECT_EQ(expected, Drawn());
}

TEST_F(MapOverlayDrawingTest, BlankTextsAndNoModeImageDrawNothing) {
  // Drawn also keeps colour changes, so not even a foreground colour may be set for a blank text.
  MapControl::DrawMapOverlay({}, styles_, ImageResource_t{}, 0.0f, 0.0f, 800.0f, 480.0f);
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
