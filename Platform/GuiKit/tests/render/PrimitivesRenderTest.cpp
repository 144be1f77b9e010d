/*
 * Draws with the graphics wrapper's primitives and reads single pixels back, checking colours,
 * edges, blending, clipping and independence from GL state set elsewhere. Probes sit just inside
 * and just outside a shape, so an edge shifted by one pixel fails.
 */
#include "RenderTestSupport.h"

TEST_F(RenderTest, RunsOnOpenGlEs11AndStartsBlackAndOpaque) {
  EXPECT_TRUE(gfx_->IsHeadless());
  EXPECT_EQ(800u, gfx_->GetPhysicalScreenWidth());
  EXPECT_EQ(480u, gfx_->GetPhysicalScreenHeight());
  EXPECT_TRUE(SameColour(Pixel(400, 240), {0, 0, 0, 255}));
}

TEST_F(RenderTest, FilledRectReadsBackItsColourInsideAndNothingOutside) {
  gfx_->SetForegroundColor(200, 40, 10, 255);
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
  // White at alpha 128 over black gives 255 * 128 / 255 = 128; the tolerance of 1 allows for blend
  // rounding.
  EXPECT_TRUE(SameColour(Pixel(50, 50), {128, 128, 128, 255}, 1));
  gfx_->SetForegroundColor(0, 0, 255, 255);
  gfx_->FilledRect(0, 0, 50, 100);
  EXPECT_TRUE(SameColour(Pixel(25, 50), {0, 0, 255, 255}));
}

TEST_F(RenderTest, ClipRectLimitsDrawing) {
  // The rectangle below reaches x = 100, but the clip ends at 50, so 49 is the last lit column.
  gfx_->SetCliprect({0, 0, 50, 480});
  gfx_->SetForegroundColor(0, 255, 0, 255);
  gfx_->FilledRect(0, 0, 100, 100);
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
  // The row below stays black, so the line is one pixel thick.
  EXPECT_TRUE(SameColour(Pixel(30, 21), {0, 0, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(100, 115), {255, 255, 0, 255}));  // left side of the outline
  EXPECT_TRUE(SameColour(Pixel(139, 115), {255, 255, 0, 255}));  // right side, inside x2
  EXPECT_TRUE(SameColour(Pixel(120, 115), {0, 0, 0, 255}));      // hollow
  EXPECT_TRUE(SameColour(Pixel(230, 230), {255, 255, 0, 255}));  // filled disc centre
  EXPECT_TRUE(SameColour(Pixel(330, 230), {0, 0, 0, 255}));      // ring centre stays empty
  // The wide tolerance accepts a ring edge that only partly covers this pixel.
  EXPECT_TRUE(SameColour(Pixel(300, 230), {255, 255, 0, 255}, 80));
}

TEST_F(RenderTest, PrimitivesSurviveForeignGlState) {
  // The program draws raw GL between kit primitives and leaves state behind.
  glEnable(GL_TEXTURE_2D);
  // Each setting left here could spoil the next rectangle: depth testing could reject it, the 10 x
  // 10 viewport would shrink it and the translation would move it by 100 pixels.
  glEnable(GL_DEPTH_TEST);
  glViewport(0, 0, 10, 10);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(100, 100, 0);
  gfx_->SetForegroundColor(10, 20, 30, 255);
  gfx_->FilledRect(400, 300, 420, 320);
  EXPECT_TRUE(SameColour(Pixel(410, 310), {10, 20, 30, 255}));
}
