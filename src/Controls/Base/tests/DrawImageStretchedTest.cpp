// The padded-texture window of a stretched picture and the power-of-two rounding.

#include <gtest/gtest.h>

#include "Controls/Base/DrawImageStretched.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

using ImageDrawing::NextPowerOfTwo;
using ImageDrawing::WindowOf;

TEST(DrawImageStretchedTest, NextPowerOfTwo) {
  struct Case {
    float size;
    unsigned expected;
  };
  for (const Case c : {Case{1, 1}, {2, 2}, {5, 8}, {8, 8}, {8.9f, 8}, {100, 128}, {129, 256}, {1024, 1024}})
    EXPECT_EQ(NextPowerOfTwo(c.size), c.expected) << c.size;
}

TEST(DrawImageStretchedTest, OnlyPicturesWithoutPowerOfTwoSidesAreScaledAndShiftedByHalfATexel) {
  const auto whole = WindowOf(64, 32);
  EXPECT_FALSE(whole.scaled);
  EXPECT_FLOAT_EQ(whole.s0, 0);
  EXPECT_FLOAT_EQ(whole.s1, 1);
  EXPECT_FLOAT_EQ(whole.t1, 1);
  const auto part = WindowOf(100, 20);
  EXPECT_TRUE(part.scaled);
  EXPECT_FLOAT_EQ(part.s1 - part.s0, 0.78125f);
  EXPECT_FLOAT_EQ(part.t1 - part.t0, 0.625f);
  EXPECT_FLOAT_EQ(part.s0, -0.5f / 128);
  EXPECT_FLOAT_EQ(part.t0, -0.5f / 32);
}

}  // namespace

namespace {

// Pictures go only through the GL wrapper's textures: a wrapper without them is never asked to
// blit the picture instead.
class DrawImageWithoutTexturesTest : public KitTest {};

TEST_F(DrawImageWithoutTexturesTest, AWrapperWithoutTexturesIsNotAskedToBlitThePicture) {
  gfx_->SetImageSize(ImageResource_t{5}, 20, 10);
  gfx_->ClearCalls();
  ImageDrawing::DrawImageInRect(ImageResource_t{5}, 10, 10, 40, 20);
  ImageDrawing::DrawImageStretched(ImageResource_t{5}, 0, 0, 100, 50, CGUIColor(255, 0, 0, 128));
  for (const std::string& call : gfx_->GetCalls()) EXPECT_NE(call.rfind("BlitImgExt", 0), 0u) << call;
}

}  // namespace
