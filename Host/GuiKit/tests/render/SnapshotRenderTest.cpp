#include "RenderTestSupport.h"
#include <stdexcept>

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
    CGUIResourceManager::Instance().RegisterImageResource("icon.png", ImageResource_t{3});
    screen_ = new CGUICompositeObject(root_.get(), 40, 30, 300, 200);
    background_ = new FilledBox(screen_, 0, 0, 300, 200, {20, 60, 200, 255});
    new FilledBox(background_, 10, 10, 50, 40, {250, 250, 0, 255});
    new FilledBox(screen_, 100, 50, 120, 100, {255, 255, 255, 128});  // translucent over the blue
    new CGUIImage(screen_, 250, 150, 4, 4, ImageResource_t{3}, false);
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

namespace {

// Fills its area with a colour that can be changed; throws, while armed, when it is drawn into an
// off-screen bitmap (as a control whose drawing fails while a slide renders its screen).
class FailingBox : public CGUIObject {
 public:
  FailingBox(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value w, eC_Value h)
      : CGUIObject(parent, x, y, w, h) {}
  bool DoDraw() override {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (throwOffscreen && gfx->IsOffscreen()) throw std::runtime_error("drawing failed");
    gfx->SetForegroundColor(colour.r, colour.g, colour.b, colour.a);
    gfx->FilledRect(GetAbsXPos(), GetAbsYPos(), GetAbsXPos() + GetWidth(), GetAbsYPos() + GetHeight());
    return true;
  }
  bool throwOffscreen = false;
  CGUIColor colour{0, 200, 0, 255};
};

// Draws into a bitmap of its own in the middle of the frame and fails before it is done there.
class FailingBitmapDrawer : public CGUIObject {
 public:
  explicit FailingBitmapDrawer(CGUICompositeObject* parent) : CGUIObject(parent, 0, 0, 10, 10) {}
  bool DoDraw() override {
    if (!armed) return true;
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (bitmap == 0) bitmap = gfx->CreateBitmap(16, 16);
    if (!gfx->DrawToBitmap(bitmap)) return true;
    armed = false;
    throw std::runtime_error("drawing failed");
  }
  bool armed = false;
  int bitmap = 0;
};

}  // namespace

// A draw that fails while a bitmap is the render target (a screen rendered for a slide, or a
// drawer's own bitmap in the middle of a frame) must not keep the bitmap as the target: every
// frame after it would be drawn there and none would reach the window again.
TEST_F(SnapshotRenderTest, AFailedDrawIntoABitmapLeavesTheFollowingFramesOnTheScreen) {
  auto* failing = new FailingBox(screen_, 200, 150, 40, 30);
  auto* outside = new FailingBox(root_.get(), 600, 400, 40, 40);
  auto* drawer = new FailingBitmapDrawer(root_.get());
  RedrawAll();
  ASSERT_TRUE(SameColour(Pixel(610, 410), {0, 200, 0, 255}));

  struct Case {
    const char* what;
    std::function<void()> fail;
    CGUIColor next;
  };
  const Case cases[] = {
      {"the snapshot of a sliding screen",
       [&] {
         failing->throwOffscreen = true;
         EXPECT_ANY_THROW(screen_->CreateSnapshot());
         failing->throwOffscreen = false;
       },
       {200, 0, 0, 255}},
      {"a frame drawing into a bitmap of its own",
       [&] {
         drawer->armed = true;
         gfx_->Refresh();
         root_->RunOnce();  // the loop catches what the frame throws
       },
       {0, 0, 200, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.fail();
    EXPECT_FALSE(gfx_->IsOffscreen()) << "the bitmap stayed the render target";
    outside->colour = c.next;
    outside->InvalidateArea();
    root_->RunOnce();
    EXPECT_FALSE(gfx_->IsOffscreen());
    EXPECT_EQ(800u, gfx_->GetPhysicalScreenWidth());
    EXPECT_TRUE(SameColour(Pixel(610, 410), c.next)) << "the next frame did not reach the screen";
  }
}
