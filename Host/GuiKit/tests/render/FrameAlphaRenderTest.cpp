// The kept frame stays opaque: whatever alpha an earlier screen left in it, and whatever write
// mask a drawer left behind, a redraw shows the same opaque pixels (a screenshot keeps alpha).

#include <GLES/gl.h>

#include "RenderTestSupport.h"

namespace {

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
    LeaveFrameAlpha(stale, true);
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
