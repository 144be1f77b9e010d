#include "RenderTestSupport.h"

namespace {

std::vector<uint8_t> ReadArea(const CGfxWrap& gfx, int x, int y, int w, int h) {
  std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  gfx.ReadPixels(x, 480 - y - h, w, h, rgba.data());
  return rgba;
}

}  // namespace

class SnapshotRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    WriteTestPng(ResourcePath("icon.png"), 4, 4, [](unsigned x, unsigned y) {
      return CGUIColor(static_cast<uint8_t>(60 * x), static_cast<uint8_t>(60 * y), 90, 255);
    });
    CGUIResourceManager::Instance().RegisterImageResource("icon.png", 3);
    screen_ = new CGUICompositeObject(root_.get(), 40, 30, 300, 200);
    background_ = new FilledBox(screen_, 0, 0, 300, 200, {20, 60, 200, 255});
    new FilledBox(background_, 10, 10, 50, 40, {250, 250, 0, 255});
    new FilledBox(screen_, 100, 50, 120, 100, {255, 255, 255, 128});  // translucent over the blue
    new CGUIImage(screen_, 250, 150, 4, 4, 3, false);
  }

  CGUICompositeObject* screen_ = nullptr;
  FilledBox* background_ = nullptr;
};

TEST_F(SnapshotRenderTest, SnapshotDrawsTheSamePixelsAsTheLiveComposite) {
  RedrawAll();
  std::vector<uint8_t> live = ReadArea(*gfx_, 40, 30, 300, 200);

  screen_->CreateSnapshot();
  ASSERT_NE(0, screen_->GetBitmapID());
  screen_->EnableSnapshotDrawing();
  int drawsBefore = background_->draws;
  gfx_->SetForegroundColor(0, 0, 0, 255);
  gfx_->FilledRect(0, 0, 800, 480);
  RedrawAll();
  EXPECT_EQ(drawsBefore, background_->draws);  // the children are not drawn
  EXPECT_TRUE(live == ReadArea(*gfx_, 40, 30, 300, 200));
}

TEST_F(SnapshotRenderTest, SnapshotMovesWithItsDrawingPositionAndEndsLive) {
  screen_->CreateSnapshot();
  screen_->EnableSnapshotDrawing();
  gfx_->GetBitmap(screen_->GetBitmapID())->SetDrawingPosition(400, 30);
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(400 + 20, 30 + 20), {250, 250, 0, 255}));  // moved copy
  EXPECT_TRUE(SameColour(Pixel(40 + 20, 30 + 20), {0, 0, 0, 255}));       // nothing left behind

  screen_->EndSnapshotDrawing(false);
  EXPECT_NE(0, screen_->GetBitmapID());  // kept for the next animation
  gfx_->SetForegroundColor(0, 0, 0, 255);
  gfx_->FilledRect(0, 0, 800, 480);
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(40 + 20, 30 + 20), {250, 250, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(400 + 20, 30 + 20), {0, 0, 0, 255}));
  screen_->EndSnapshotDrawing(true);
  EXPECT_EQ(0, screen_->GetBitmapID());
}

TEST_F(SnapshotRenderTest, OffscreenDrawingReportsTheBitmapSizeAndRestoresTheScreen) {
  int id = gfx_->CreateBitmap(64, 32);
  ASSERT_TRUE(gfx_->DrawToBitmap(id));
  EXPECT_TRUE(gfx_->IsOffscreen());
  EXPECT_EQ(64u, gfx_->GetPhysicalScreenWidth());
  EXPECT_EQ(32u, gfx_->GetPhysicalScreenHeight());
  gfx_->DrawToScreen();
  EXPECT_FALSE(gfx_->IsOffscreen());
  EXPECT_EQ(800u, gfx_->GetPhysicalScreenWidth());
  EXPECT_FALSE(gfx_->DrawToBitmap(999));
}
