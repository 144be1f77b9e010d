// The slide's arithmetic and the two renderers, on plain kit composites (recording wrapper).

#include <gtest/gtest.h>

#include <vector>

#include "GuiKit/Drawing/CGUIBitmapPlane.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "ScreenFramework/Switching/ObjectSnapshot_itself.h"
#include "ScreenFramework/Switching/ObjectSnapshot_snapshot.h"
#include "ScreenFramework/Switching/ScreenSwitching_Horizontal.h"

namespace {

// Gives each test two 800 x 480 screens at (0, 0), so a slide starts with the new one at 800 or
// -800.
class SlideTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    oldScreen_ = new CGUICompositeObject(root_.get(), 0, 0, 800, 480);
    newScreen_ = new CGUICompositeObject(root_.get(), 0, 0, 800, 480);
  }

  // Steps of `speed` pixels until the slide ends; the renderers' x after each step that went on.
  static std::vector<std::pair<float, float>> Run(ScreenSwitchingStrategy& slide, float delta) {
    std::vector<std::pair<float, float>> positions;
    // The limit of 100 steps ends the loop even if a slide never reports its end, for example when
    // the delta has the wrong sign for the mode.
    for (int i = 0; i < 100 && slide.Step(delta); ++i)
      positions.emplace_back(slide.GetNewRenderer()->GetX(), slide.GetOldRenderer()->GetX());
    return positions;
  }

  CGUICompositeObject* oldScreen_ = nullptr;
  CGUICompositeObject* newScreen_ = nullptr;
};

// The delta carries the direction: negative in mode 1, positive in mode 2.
TEST_F(SlideTest, ForwardAndBackSlidesTouchWithOnePixelAndEndAfterReachingZero) {
  struct Case {
    int mode;
    float delta;
    float firstNew, firstOld, lastNew, lastOld;
  };
  // First step in mode 1: the new screen goes to 800 - 100 = 700, the old one to 700 - 800 + 1 =
  // -99. At the end the new screen is at 0 and the old one at 0 - 800 + 1 = -799. Mode 2 mirrors
  // the signs.
  for (const Case& c : {Case{1, -100, 700, -99, 0, -799}, Case{2, 100, -700, 99, 0, 799}}) {
    ScreenSwitching_Horizontal slide(new ObjectSnapshot_itself, new ObjectSnapshot_itself);
    slide.Start(oldScreen_, newScreen_, c.mode);
    EXPECT_EQ(newScreen_->GetRelXPos(), c.mode == 1 ? 800 : -800);
    EXPECT_EQ(oldScreen_->GetRelXPos(), 0);
    const auto positions = Run(slide, c.delta);
    // 800 / 100 = 8 steps go on, the eighth of them reaching 0; the ninth call finds x at 0,
    // returns false and is not recorded.
    ASSERT_EQ(positions.size(), 8u) << "mode " << c.mode;
    EXPECT_EQ(positions.front(), std::make_pair(c.firstNew, c.firstOld));
    EXPECT_EQ(positions.back(), std::make_pair(c.lastNew, c.lastOld));
    slide.Finish();
    EXPECT_EQ(newScreen_->GetRelXPos(), 0);
    EXPECT_EQ(newScreen_->GetRelYPos(), 0);
    EXPECT_EQ(slide.GetNewRenderer()->GetObject(), nullptr);
  }
}

// 800 - 250 = 550 is still on the way; 550 - 1000 = -450 has passed the target and becomes 0. That
// step still returns true, because the position it set has yet to be drawn, and the next one
// returns false.
TEST_F(SlideTest, LateTicksMoveFurtherAndAStepThatWouldPassZeroStopsThere) {
  ScreenSwitching_Horizontal slide(new ObjectSnapshot_itself, new ObjectSnapshot_itself);
  slide.Start(oldScreen_, newScreen_, 1);
  ASSERT_TRUE(slide.Step(-250));
  EXPECT_EQ(newScreen_->GetRelXPos(), 550);
  ASSERT_TRUE(slide.Step(-1000));
  EXPECT_EQ(newScreen_->GetRelXPos(), 0);
  EXPECT_EQ(oldScreen_->GetRelXPos(), -799);
  EXPECT_FALSE(slide.Step(-100));
}

// Mode 7 is neither 1 nor 2, so Step accepts no position on the way and sets 0 at once, whatever
// the delta.
TEST_F(SlideTest, AnUnknownModeStartsFromTheLeftAndArrivesAtTheFirstStep) {
  ScreenSwitching_Horizontal slide(new ObjectSnapshot_itself, new ObjectSnapshot_itself);
  slide.Start(oldScreen_, newScreen_, 7);
  EXPECT_EQ(newScreen_->GetRelXPos(), -800);
  EXPECT_TRUE(slide.Step(100));
  EXPECT_EQ(newScreen_->GetRelXPos(), 0);
  EXPECT_FALSE(slide.Step(100));
}

TEST_F(SlideTest, SnapshotRendererMovesTheBitmapNotTheObject) {
  ObjectSnapshot_snapshot renderer;
  renderer.Attach(newScreen_);
  EXPECT_TRUE(newScreen_->IsSnapshotDrawing());
  renderer.SetX(-800);
  const CGUIRect rect = renderer.GetRect();
  EXPECT_EQ(rect.x1, -800);
  // The right edge moved along with the left one, 800 - 800 = 0, while the vertical edges kept
  // their values.
  EXPECT_EQ(rect.x2, 0);
  EXPECT_EQ(rect.y2, 480);
  EXPECT_EQ(newScreen_->GetRelXPos(), 0);
  CGUIBitmapPlane* plane = gfx_->GetBitmap(newScreen_->GetBitmapID());
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->GetDrawingX(), -800);
  // Kept by value to compare with the id after Detach.
  const int bitmap = newScreen_->GetBitmapID();
  renderer.Detach();
  EXPECT_FALSE(newScreen_->IsSnapshotDrawing());
  EXPECT_EQ(newScreen_->GetBitmapID(), bitmap) << "the bitmap outlives the slide";
  EXPECT_EQ(newScreen_->GetRelXPos(), 0);
  EXPECT_EQ(renderer.GetRect().x1, -800) << "the rectangle keeps its last value";
  // The object stayed at 0 throughout, so the second Attach reads a rectangle at 0 and moves the
  // plane back from -800.
  renderer.Attach(newScreen_);
  EXPECT_EQ(plane->GetDrawingX(), 0) << "a picture rendered again is drawn where its object is, not where the last "
                                        "slide left it";
  renderer.Detach();
}

// The snapshot renderer reports kind 2, the one that moves the object itself kind 1.
TEST_F(SlideTest, RenderersAreReplacedByKindAndNeverRemoved) {
  ScreenSwitching_Horizontal slide(new ObjectSnapshot_snapshot, new ObjectSnapshot_snapshot);
  EXPECT_EQ(slide.GetOldRendererKind(), 2);
  slide.SetOldRenderer(new ObjectSnapshot_itself);
  // Null leaves the snapshot renderer in place, so the kind stays 2.
  slide.SetNewRenderer(nullptr);
  EXPECT_EQ(slide.GetOldRendererKind(), 1);
  EXPECT_EQ(slide.GetNewRendererKind(), 2);
}

TEST_F(SlideTest, ItselfRendererWithoutObjectIsInert) {
  ObjectSnapshot_itself renderer;
  renderer.SetX(5);
  renderer.SetRect({1, 2, 3, 4});
  renderer.Invalidate();
  // The 5 and the rectangle set above were not remembered: x reads 0, not 5 or 1.
  EXPECT_EQ(renderer.GetX(), 0);
  renderer.Attach(newScreen_);
  // Corners (10, 20) and (110, 70) make a size of 100 x 50, and the right edge reads back as 10 +
  // 100 = 110.
  renderer.SetRect({10, 20, 110, 70});
  EXPECT_EQ(newScreen_->GetRelRect().x2, 110);
  EXPECT_EQ(newScreen_->GetHeight(), 50);
}

}  // namespace
