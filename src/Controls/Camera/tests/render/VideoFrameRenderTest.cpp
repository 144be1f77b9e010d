// The live picture drawn headless through the kit's EGL wrapper over the fake camera: what a
// frame shows inside and outside the video control, read back, does not depend on the alpha or
// the colour write mask an earlier screen left, and the drawing after the control writes no alpha.

#include <GLES/gl.h>

#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "Camera/WQCamera.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "GuiKit/tests/render/RenderTestSupport.h"

namespace {

// A half transparent white quad in raw GL, blended over its area, as the screens' own drawers
// (a stake-out flag) draw after the video; it sets its projection and leaves the mask alone.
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

class VideoFrameRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    CameraViews::SetCameraFinder([this] { return camera_.get(); });
  }
  void TearDown() override {
    root_->DeleteAllChildren();
    CameraViews::SetCameraFinder(nullptr);
    camera_.reset();
    RenderTest::TearDown();
  }

  // Leaves the whole frame's alpha and the write mask as a drawer of an earlier screen could.
  static void LeaveFrame(uint8_t alpha, bool maskOpen) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, static_cast<float>(alpha) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, maskOpen ? GL_TRUE : GL_FALSE);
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
    clock_.Advance(CKP4CameraVideoControl::kFramePeriodMs);
    root_->RunOnce();
    EXPECT_TRUE(video->HasFrame());
    return video;
  }

  std::unique_ptr<WQCamera> camera_;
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
    LeaveFrame(left.alpha, left.maskOpen);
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
  LeaveFrame(0, false);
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

}  // namespace
