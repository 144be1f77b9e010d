// The kept frame stays opaque: whatever alpha an earlier screen left in it, and whatever write
// mask a drawer left behind, a redraw shows the same opaque pixels (a screenshot keeps alpha).

#include <GLES/gl.h>

#include "RenderTestSupport.h"

namespace {

// Leaves the whole frame's alpha at `alpha` and the write mask open on all four channels, as
// a drawer of an earlier screen could.
void LeaveAlpha(uint8_t alpha) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, static_cast<float>(alpha) / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Raw GL between the kit's primitives: a half transparent white quad blended over its area, as
// the program's own drawers do; it sets its own projection and leaves the write mask alone.
class RawQuad : public CGUIObject {
 public:
  using CGUIObject::CGUIObject;
  bool DoDraw() override {
    const float x1 = GetAbsXPos(), y1 = GetAbsYPos(), x2 = x1 + GetWidth(), y2 = y1 + GetHeight();
    const float xy[] = {x1, y1, x2, y1, x1, y2, x2, y2};
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, 800, 480, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 0.5f);
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    return true;
  }
};

// Clears the render target (the program's screens fill their background so).
class Clearer : public CGUIObject {
 public:
  using CGUIObject::CGUIObject;
  bool DoDraw() override {
    CGfxWrap::GetInstance()->ClearRenderTarget({0, 0, 60, 255});
    return true;
  }
};

}  // namespace

TEST_F(RenderTest, ARedrawIsOpaqueWhateverAlphaTheFrameHeldBefore) {
  // The kit's primitives draw colours only, so a background fills nothing in the alpha.
  new FilledBox(root_.get(), 0, 0, 800, 480, {0, 0, 0, 255});
  auto* box = new FilledBox(root_.get(), 100, 100, 200, 100, {200, 40, 10, 255});
  new RawQuad(root_.get(), 500, 100, 100, 100);
  for (const uint8_t stale : {uint8_t{0}, uint8_t{128}, uint8_t{255}}) {
    LeaveAlpha(stale);
    RedrawAll();
    EXPECT_TRUE(SameColour(Pixel(150, 150), {200, 40, 10, 255})) << "inside the box, alpha left " << int(stale);
    EXPECT_TRUE(SameColour(Pixel(20, 400), {0, 0, 0, 255})) << "background, alpha left " << int(stale);
    EXPECT_TRUE(SameColour(Pixel(550, 150), {128, 128, 128, 255}, 1)) << "raw quad, alpha left " << int(stale);
  }
  EXPECT_EQ(box->draws, 3);
}

TEST_F(RenderTest, RawGlAfterTheKitWritesNoAlphaIntoTheFrame) {
  // After a primitive, a clear of the render target and the end of a bitmap's drawing alike.
  new FilledBox(root_.get(), 0, 0, 800, 480, {0, 0, 0, 255});
  new Clearer(root_.get(), 0, 0, 800, 480);
  new RawQuad(root_.get(), 500, 100, 100, 100);
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(550, 150), {128, 128, 158, 255}, 1));

  const int bitmap = gfx_->CreateBitmap(50, 50);
  ASSERT_NE(bitmap, 0);
  ASSERT_TRUE(gfx_->DrawToBitmap(bitmap));
  gfx_->ClearRenderTarget({0, 0, 0, 0});
  gfx_->DrawToScreen();
  RawQuad after(nullptr, 300, 300, 50, 50);
  after.DoDraw();
  EXPECT_TRUE(SameColour(Pixel(320, 320), {128, 128, 158, 255}, 1));
  gfx_->DeleteBitmap(bitmap);
}
