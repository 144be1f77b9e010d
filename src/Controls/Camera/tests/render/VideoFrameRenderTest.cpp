// The live picture drawn headless through the kit's EGL wrapper over the fake camera: what a
// frame shows inside and outside the video control, read back, does not depend on the alpha or
// the colour write mask an earlier screen left, and the drawing after the control writes no alpha.

#include <GLES/gl.h>

#include <memory>

#include "Camera/WQCamera.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Camera/tests/FakeViewsCamera.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

class VideoFrameRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    views_ = std::make_unique<FakeViewsCamera>();
    camera_ = views_->get();
  }
  void TearDown() override {
    root_->DeleteAllChildren();
    camera_ = nullptr;
    views_.reset();
    RenderTest::TearDown();
  }

  // A screen: a grey background, the video (stretched over 100, 60, 512 x 384) with the
  // camera's first frame, and a raw GL quad drawn after it partly over the picture.
  CKP4CameraVideoControl* ShowScreen() {
    new FilledBox(root_.get(), 0, 0, 800, 480, {60, 60, 60, 255});
    auto* video = new CKP4CameraVideoControl(root_.get(), 100, 60, 512, 384, 0, 3);
    new RawQuad(root_.get(), 580, 200, 100, 100);
    EXPECT_TRUE(camera_->Initialize(0));
    video->RefreshPreview();
    EXPECT_TRUE(camera_->Start());
    // The frame is grabbed off the GUI thread and taken by a later refresh.
    EXPECT_TRUE(TestSupport::WaitFor([&] {
      clock_.Advance(CKP4CameraVideoControl::kFramePeriodMs);
      root_->RunOnce();
      return video->HasFrame();
    }));
    return video;
  }

  std::unique_ptr<FakeViewsCamera> views_;
  WQCamera* camera_ = nullptr;
};

TEST_F(VideoFrameRenderTest, AFrameShowsTheSameWhateverAlphaAndMaskAnEarlierScreenLeft) {
  CKP4CameraVideoControl* video = ShowScreen();
  struct Spot {
    const char* what;
    int x, y;
  };
  const Spot spots[] = {{"picture, first bar", 110, 250}, {"picture, middle", 356, 250},
                        {"background", 50, 250},         {"quad over the picture", 590, 250},
                        {"quad over the background", 650, 250}};
  struct Left {
    uint8_t alpha;
    bool maskOpen;
  };
  std::vector<std::vector<CGUIColor>> seen;
  for (const Left left : {Left{255, false}, Left{0, false}, Left{0, true}, Left{255, true}}) {
    LeaveFrameAlpha(left.alpha, left.maskOpen);
    RedrawAll();
    std::vector<CGUIColor> pixels;
    for (const Spot& spot : spots) {
      pixels.push_back(Pixel(spot.x, spot.y));
      EXPECT_EQ(pixels.back().a, 255) << spot.what << ", alpha left " << int(left.alpha) << ", mask open "
                                      << left.maskOpen;
    }
    if (!seen.empty()) {
      for (std::size_t i = 0; i < pixels.size(); ++i)
        EXPECT_TRUE(SameColour(pixels[i], seen.front()[i])) << spots[i].what << ", alpha left " << int(left.alpha)
                                                            << ", mask open " << left.maskOpen;
    }
    seen.push_back(pixels);
  }
  // The picture shows (the fake camera's first bar is white), the background is the box's grey
  // and the quad blends over both.
  EXPECT_TRUE(SameColour(seen.front()[0], {235, 235, 235, 255}, 24));
  EXPECT_TRUE(SameColour(seen.front()[2], {60, 60, 60, 255}));
  EXPECT_TRUE(SameColour(seen.front()[4], {158, 158, 158, 255}, 1));

  // Covered, the rectangle is opaque black whatever was left.
  video->clearOpacity = 1.0f;
  LeaveFrameAlpha(0, false);
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(356, 250), {0, 0, 0, 255}));
}

TEST_F(VideoFrameRenderTest, TheControlPutsBackTheWriteMaskItFound) {
  CKP4CameraVideoControl* video = ShowScreen();
  for (const bool maskOpen : {false, true}) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, maskOpen ? GL_TRUE : GL_FALSE);
    gfx_->SetCliprect({0, 0, 800, 480});
    video->DoDraw();
    GLboolean mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_EQ(mask[3], maskOpen ? GL_TRUE : GL_FALSE);
    EXPECT_EQ(mask[0], GL_TRUE);
  }
}

TEST_F(VideoFrameRenderTest, TheClearStaysInsideTheControlAndTheKitsClip) {
  CKP4CameraVideoControl* video = ShowScreen();
  const CGUIColor grey{60, 60, 60, 255};
  // Just outside and just inside each edge of the control at 100, 60, 512 x 384 (the right edge
  // below the quad).
  const struct {
    const char* what;
    int x, y;
    bool inside;
  } edges[] = {{"left", 99, 250, false},   {"left inside", 100, 250, true}, {"right inside", 611, 350, true},
               {"right", 612, 350, false}, {"top", 356, 59, false},         {"top inside", 356, 60, true},
               {"bottom inside", 356, 443, true}, {"bottom", 356, 444, false}};
  for (const float opacity : {1.0f, 0.0f}) {
    video->clearOpacity = opacity;
    // An earlier screen left alpha 0 everywhere: the clear must still not reach the background.
    LeaveFrameAlpha(0, false);
    RedrawAll();
    for (const auto& edge : edges) {
      const CGUIColor seen = Pixel(edge.x, edge.y);
      EXPECT_EQ(edge.inside, !SameColour(seen, grey)) << edge.what << ", clear opacity " << opacity;
      EXPECT_EQ(seen.a, 255) << edge.what << ", clear opacity " << opacity;
    }
  }

  // A kit clip narrower than the control: the part beyond it keeps what was drawn before.
  video->clearOpacity = 1.0f;
  video->SetInvisible(true);
  RedrawAll();
  ASSERT_TRUE(SameColour(Pixel(400, 250), grey));
  video->SetInvisible(false);
  // The kit's scissor box as a partial redraw of the left 300 columns leaves it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 300, 480);
  video->DoDraw();
  EXPECT_TRUE(SameColour(Pixel(200, 250), {0, 0, 0, 255})) << "cleared inside the clip";
  EXPECT_TRUE(SameColour(Pixel(400, 250), grey)) << "left alone beyond the clip";
}

}  // namespace
