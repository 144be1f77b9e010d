// Composite snapshots as the drawing calls show them: rendered once into a bitmap, then drawn
// as that bitmap in place of the tree until drawing goes live again.

#include "KitTestSupport.h"

// Builds the tree window_, screen_, child_, in which screen_ is the composite that takes
// snapshots. The two logging objects write to log_ while the graphics wrapper records its own
// calls, so live drawing and bitmap drawing can be told apart.
class SnapshotTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_ = new CGUICompositeObject(root_.get(), 0, 0, 800, 480);
    screen_ = new LoggingObject(window_, 0, 30, 800, 400, "screen", &log_);
    child_ = new LoggingObject(screen_, 10, 10, 100, 50, "child", &log_);
    screen_->logDraws = child_->logDraws = true;
  }
  // Empties both logs, redraws the root and returns the object lines followed by the blits. The
  // two groups are appended one after the other, so the result does not show how they interleaved.
  std::vector<std::string> Redraw() {
    log_.clear();
    gfx_->ClearCalls();
    gfx_->Refresh();
    root_->Redraw();
    std::vector<std::string> lines = log_;
    for (const auto& call : gfx_->GetCalls()) {
      if (call.rfind("BlitBitmap", 0) == 0) lines.push_back(call);
    }
    return lines;
  }

  std::vector<std::string> log_;
  CGUICompositeObject* window_ = nullptr;
  LoggingObject* screen_ = nullptr;
  LoggingObject* child_ = nullptr;
};

TEST_F(SnapshotTest, CreateSnapshotRendersTheTreeIntoAClearedBitmapAtTheObjectsOrigin) {
  // An unusual clip rectangle, so that the last expected call proves it was restored.
  gfx_->SetCliprect({1, 2, 3, 4});
  gfx_->ClearCalls();
  screen_->CreateSnapshot();
  ASSERT_NE(0, screen_->GetBitmapID());
  const std::string id = std::to_string(screen_->GetBitmapID());
  // The bitmap's origin is the absolute position 0, 30, and the clip ends at 30 + 400 = 430.
  // Clearing comes before the tree is drawn, so nothing from an earlier snapshot shows through.
  EXPECT_EQ(
      (std::vector<std::string>{"DrawToBitmap " + id + " 0 30", "SetCliprect 0 30 800 430",
                                "ClearRenderTarget 0 0 0 0", "DrawToScreen " + id, "SetCliprect 1 2 3 4"}),
      gfx_->GetCalls());
  EXPECT_EQ((std::vector<std::string>{"screen.Draw", "child.Draw", "child.PostDraw", "screen.PostDraw"}),
            log_);
  EXPECT_FALSE(gfx_->IsOffscreen());
  CGUIBitmapPlane* plane = gfx_->GetBitmap(screen_->GetBitmapID());
  EXPECT_EQ(800, plane->GetWidth());
  EXPECT_EQ(400, plane->GetHeight());
}

TEST_F(SnapshotTest, SnapshotDrawingDrawsTheBitmapAtItsPositionInsteadOfTheChildren) {
  window_->SetXPos(5);
  screen_->CreateSnapshot();
  screen_->EnableSnapshotDrawing();
  const std::string id = std::to_string(screen_->GetBitmapID());
  // x is the window's 5 plus the screen's 0.
  EXPECT_EQ((std::vector<std::string>{"BlitBitmap " + id + " 5 30 255"}), Redraw());
  // The drawing position is relative to the parent: -800 + 5 gives -795.
  gfx_->GetBitmap(screen_->GetBitmapID())->SetDrawingPosition(-800, 30);  // the slide moves the picture
  EXPECT_EQ((std::vector<std::string>{"BlitBitmap " + id + " -795 30 255"}), Redraw());
  EXPECT_EQ(0, screen_->GetRelXPos());  // the object itself stays

  // Passing false goes back to live drawing but keeps the bitmap for the next snapshot; passing
  // true, as below, also frees it.
  screen_->EndSnapshotDrawing(false);
  EXPECT_EQ((std::vector<std::string>{"screen.Draw", "child.Draw", "child.PostDraw", "screen.PostDraw"}),
            Redraw());
  int kept = screen_->GetBitmapID();
  screen_->CreateSnapshot();  // the next animation renders into the same bitmap
  EXPECT_EQ(kept, screen_->GetBitmapID());
  screen_->EndSnapshotDrawing(true);
  EXPECT_EQ(0, screen_->GetBitmapID());
  EXPECT_EQ(nullptr, gfx_->GetBitmap(kept));
}

TEST_F(SnapshotTest, ResizedCompositeGetsANewBitmapAndDeletionFreesIt) {
  screen_->CreateSnapshot();
  int first = screen_->GetBitmapID();
  // The kept bitmap is 800 wide and no longer fits, so the next snapshot replaces it and releases
  // the old ID.
  screen_->SetWidth(400);
  screen_->CreateSnapshot();
  EXPECT_NE(first, screen_->GetBitmapID());
  EXPECT_EQ(nullptr, gfx_->GetBitmap(first));
  EXPECT_EQ(400, gfx_->GetBitmap(screen_->GetBitmapID())->GetWidth());
  int second = screen_->GetBitmapID();
  // child_ is deleted along with its parent, so neither pointer may be used after this.
  delete screen_;
  EXPECT_EQ(nullptr, gfx_->GetBitmap(second));
}
