/*
 * Draws the kit's primitives on the 800 x 480 headless target and reads single pixels or whole
 * frames back. The tests call the wrapper directly, and only the last one goes through BeginRedraw
 * and EndRedraw. Colour, line width and clip are state on the wrapper that holds for the draws
 * after it, so the order of the calls matters. SetUp makes a new wrapper for each test, so nothing
 * carries over.
 */
#include "RenderTestSupport.h"

// The other tests rely on this black, opaque start when they check that a pixel was left alone.
TEST_F(RenderTest, RunsOnOpenGlEs11AndStartsBlackAndOpaque) {
  EXPECT_TRUE(gfx_->IsHeadless());
  EXPECT_EQ(800u, gfx_->GetPhysicalScreenWidth());
  EXPECT_EQ(480u, gfx_->GetPhysicalScreenHeight());
  EXPECT_TRUE(SameColour(Pixel(400, 240), {0, 0, 0, 255}));
}

TEST_F(RenderTest, FilledRectReadsBackItsColourInsideAndNothingOutside) {
  gfx_->SetForegroundColor(200, 40, 10, 255);
  // The rectangle is half open: it covers columns 100 to 299 and rows 50 to 149, so its width is
  // exactly x2 - x1.
  gfx_->FilledRect(100, 50, 300, 150);
  EXPECT_TRUE(SameColour(Pixel(200, 100), {200, 40, 10, 255}));
  EXPECT_TRUE(SameColour(Pixel(100, 50), {200, 40, 10, 255}));   // first pixel inside
  EXPECT_TRUE(SameColour(Pixel(299, 149), {200, 40, 10, 255}));  // last pixel inside
  EXPECT_TRUE(SameColour(Pixel(300, 100), {0, 0, 0, 255}));      // right edge is exclusive
  EXPECT_TRUE(SameColour(Pixel(200, 150), {0, 0, 0, 255}));
}

TEST_F(RenderTest, TranslucentColourBlendsAndOpaqueColourReplaces) {
  gfx_->SetForegroundColor(255, 255, 255, 128);
  gfx_->FilledRect(0, 0, 100, 100);
  // White at 128 of 255 over black gives 128, while the frame's own alpha stays 255.
  EXPECT_TRUE(SameColour(Pixel(50, 50), {128, 128, 128, 255}, 1));
  gfx_->SetForegroundColor(0, 0, 255, 255);
  gfx_->FilledRect(0, 0, 50, 100);
  // Blue over the grey must leave no trace of the 128 in red and green.
  EXPECT_TRUE(SameColour(Pixel(25, 50), {0, 0, 255, 255}));
}

TEST_F(RenderTest, ClipRectLimitsDrawing) {
  gfx_->SetCliprect({0, 0, 50, 480});
  gfx_->SetForegroundColor(0, 255, 0, 255);
  gfx_->FilledRect(0, 0, 100, 100);
  // Lifting the clip after the draw must not bring back the columns from 50 on.
  gfx_->ResetCliprect();
  EXPECT_TRUE(SameColour(Pixel(49, 10), {0, 255, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(50, 10), {0, 0, 0, 255}));
}

TEST_F(RenderTest, LinesOutlinesAndEllipsesLightTheirPixels) {
  gfx_->SetForegroundColor(255, 255, 0, 255);
  gfx_->Line(10, 20, 60, 20);
  gfx_->Rect(100, 100, 140, 130);
  gfx_->Ellipse(200, 200, 260, 260, true);
  gfx_->Ellipse(300, 200, 360, 260, false);
  EXPECT_TRUE(SameColour(Pixel(30, 20), {255, 255, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(30, 21), {0, 0, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(100, 115), {255, 255, 0, 255}));  // left side of the outline
  EXPECT_TRUE(SameColour(Pixel(139, 115), {255, 255, 0, 255}));  // right side, inside x2
  EXPECT_TRUE(SameColour(Pixel(120, 115), {0, 0, 0, 255}));      // hollow
  EXPECT_TRUE(SameColour(Pixel(230, 230), {255, 255, 0, 255}));  // filled disc centre
  EXPECT_TRUE(SameColour(Pixel(330, 230), {0, 0, 0, 255}));      // ring centre stays empty
  // The rim may cover its leftmost pixel only in part, so 80 levels are allowed; an unlit pixel
  // would still fail.
  EXPECT_TRUE(SameColour(Pixel(300, 230), {255, 255, 0, 255}, 80));
}

// Ellipses drawn in one go light exactly the pixels of the same ellipses drawn one by one:
// overlapping discs and rims, fractional centres, thick and translucent lines.
TEST_F(RenderTest, EllipsesInOneDrawLookAsDrawnOneByOne) {
  // The first two boxes overlap, as do the third and fourth, and the last is a tiny one standing
  // alone.
  const std::vector<CGUIRect> boxes = {{100.25f, 100.5f, 111.25f, 111.5f}, {105, 104, 116, 115},
                                       {300, 50, 380, 130},                {330.7f, 90.2f, 400.7f, 140.9f},
                                       {500, 300, 506, 306}};
  const struct {
    const char* what;
    bool filled;
    eC_Value width;
    // With a translucent colour an overlap is blended twice, so a joint draw that touched shared
    // pixels only once would come out darker there.
    uint8_t alpha;
  } cases[] = {{"discs", true, 1, 255}, {"rims", false, 1, 255}, {"thick rims", false, 3, 255},
               {"translucent discs", true, 1, 128}, {"translucent rims", false, 2, 100}};
  for (const auto& c : cases) {
    gfx_->SetLineWidth(c.width);
    // Each run repaints the dark background first, so both start from the same frame.
    const auto paint = [&](bool together) {
      gfx_->SetForegroundColor(20, 20, 20, 255);
      gfx_->FilledRect(0, 0, 800, 480);
      gfx_->SetForegroundColor(0, 255, 0, c.alpha);
      if (together) {
        gfx_->Ellipses(boxes.data(), boxes.size(), c.filled);
      } else {
        for (const CGUIRect& b : boxes) gfx_->Ellipse(b.x1, b.y1, b.x2, b.y2, c.filled);
      }
      std::vector<uint8_t> pixels(800 * 480 * 4);
      gfx_->ReadPixels(0, 0, 800, 480, pixels.data());
      return pixels;
    };
    const std::vector<uint8_t> oneByOne = paint(false);
    // Comparing inside EXPECT_TRUE keeps the failure message to the case's name instead of
    // printing pixel data.
    EXPECT_TRUE(paint(true) == oneByOne) << c.what;
    bool lit = false;
    // Index 1 is the first pixel's green. The background has 20, and even alpha 100 lifts it to
    // about 112, so two equally empty frames cannot pass.
    for (std::size_t i = 1; i < oneByOne.size() && !lit; i += 4) lit = oneByOne[i] > 60;
    EXPECT_TRUE(lit) << c.what << ": nothing drawn";
  }
}

TEST_F(RenderTest, PrimitivesSurviveForeignGlState) {
  // The program draws raw GL between kit primitives and leaves state behind.
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  // Left in force, this viewport would squeeze the whole picture into a 10 x 10 corner and the
  // translation would shift it by 100 each way, so the wrapper has to set its own viewport and
  // matrices before drawing.
  glViewport(0, 0, 10, 10);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(100, 100, 0);
  gfx_->SetForegroundColor(10, 20, 30, 255);
  gfx_->FilledRect(400, 300, 420, 320);
  EXPECT_TRUE(SameColour(Pixel(410, 310), {10, 20, 30, 255}));
}

TEST_F(RenderTest, AFrameStartsAtOnePixelLinesWhateverTheLastFrameLeft) {
  // The last frame's drawer (a plot's thick marks) left its width set.
  gfx_->SetLineWidth(5);
  gfx_->InvalidateRect({0, 0, 800, 480});
  // The width must go back to 1 here: a line of width 5 centred on row 20 would also light rows 19
  // and 21.
  gfx_->BeginRedraw();
  gfx_->SetForegroundColor(255, 255, 0, 255);
  gfx_->Line(10, 20, 60, 20);
  gfx_->EndRedraw();
  EXPECT_TRUE(SameColour(Pixel(30, 20), {255, 255, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(30, 19), {0, 0, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(30, 21), {0, 0, 0, 255}));
}
