// The live picture drawn headless through the kit's EGL wrapper over the fake camera: what a
// frame shows inside and outside the video control, read back, does not depend on the alpha or
// the colour write mask an earlier screen left, and the drawing after the control writes no alpha.

#include <GLES/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/CameraSnapshot.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Camera/tests/FakeViewsCamera.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "Utils/OpenGL/GlBatchDrawer.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

// The frame's pixels over the part of the preview window inside `area` (screen coordinates),
// bottom row first, four bytes a pixel, read back in one call.
std::vector<uint8_t> WindowPixels(const CameraViews::PreviewWindow& window, const CGUIRect& area) {
  glFinish();
  const int x1 = std::max(window.x, static_cast<int>(area.x1)), y1 = std::max(window.y, static_cast<int>(area.y1));
  const int x2 = std::min(window.x + window.width, static_cast<int>(area.x2));
  const int y2 = std::min(window.y + window.height, static_cast<int>(area.y2));
  std::vector<uint8_t> pixels(static_cast<std::size_t>(std::max(0, x2 - x1)) * static_cast<std::size_t>(std::max(0, y2 - y1)) * 4);
  if (!pixels.empty()) CGfxWrap::GetInstance()->ReadPixels(x1, 480 - y2, x2 - x1, y2 - y1, pixels.data());
  return pixels;
}

class VideoFrameRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    UseCamera();
  }
  // The views' camera over the fake driver, serving the folder's pictures when one is given.
  void UseCamera(const std::string& pictures = {}) {
    camera_ = nullptr;
    views_.reset();
    views_ = std::make_unique<FakeViewsCamera>(pictures);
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

// The picture as the preview drew every frame before the grabber scaled it: the whole frame in
// a texture of powers of two padded with opaque black, linear filter, over the preview window.
std::vector<uint8_t> DrawnFiltered(const CameraViews::PreviewPicture& frame, const CameraViews::PreviewWindow& window,
                                   const CGUIRect& area) {
  const int stride = NextPowerOfTwo(frame.width), rows = NextPowerOfTwo(frame.height);
  std::vector<uint8_t> store(static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows) * 4, 0);
  for (std::size_t i = 3; i < store.size(); i += 4) store[i] = 255;
  for (int y = 0; y < frame.height; ++y)
    std::copy_n(frame.rgba.begin() + static_cast<std::ptrdiff_t>(y) * frame.width * 4, frame.width * 4,
                store.begin() + static_cast<std::ptrdiff_t>(y) * stride * 4);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, stride, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, store.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  GlBatchDrawer::Instance().DrawTexturedRect(texture, static_cast<float>(window.x), static_cast<float>(window.y),
                                             static_cast<float>(window.width), static_cast<float>(window.height),
                                             static_cast<float>(frame.width) / static_cast<float>(stride),
                                             static_cast<float>(frame.height) / static_cast<float>(rows));
  glDeleteTextures(1, &texture);
  return WindowPixels(window, area);
}

// A camera picture full of detail (every pixel its own colour, no two neighbours alike), so that
// a scaled picture read half a pixel off, or a lost row or column, shows in most pixels.
class ScaledPreviewTest : public VideoFrameRenderTest {
 protected:
  void SetUp() override {
    VideoFrameRenderTest::SetUp();
    WriteTestPng(pictures_.Path() + "/sensor0.png", 1024, 768, [](unsigned x, unsigned y) {
      const unsigned h = (x * 2654435761u) ^ (y * 40503u) ^ ((x + y) * 97u);
      return CGUIColor{static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h >> 16), 255};
    });
    UseCamera(pictures_.Path());
  }

  TempFolder pictures_;
};

// The grabber scales each frame to the size the preview is drawn at, and the control draws it
// texel for pixel: the picture on the screen is the one the filtered draw of the whole frame
// gave, within the software renderer's rounding of the filter's weights.
TEST_F(ScaledPreviewTest, TheScaledPictureShowsAsTheFilteredFrameDid) {
  const struct {
    const char* what;
    int x, y, width, height, mode;
  } cases[] = {{"stretched over the plot's 640 x 480", 80, 0, 640, 480, 3},
               {"the action screen's panel", 144, 68, 512, 384, 3},
               {"fitted into 300 x 200", 40, 100, 300, 200, 1},
               {"filled into 275 x 200", 300, 200, 275, 200, 2}};
  ASSERT_TRUE(camera_->Initialize(0));
  ASSERT_TRUE(camera_->Start());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* video = new CKP4CameraVideoControl(root_.get(), c.x, c.y, c.width, c.height, 0, c.mode);
    video->RefreshPreview();
    const CameraViews::PreviewWindow window = video->GetPreviewWindow();
    // A picture grabbed for this window taken; the grab asked for with it finished, so nothing
    // runs while the frame is compared (an invisible control asks for no more).
    ASSERT_TRUE(TestSupport::WaitFor([&] {
      clock_.Advance(CKP4CameraVideoControl::kFramePeriodMs);
      root_->RunOnce();
      return video->HasFrame();
    }));
    video->SetInvisible(true);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return !video->IsGrabbing(); }));

    // Grey left on the screen: what the control neither clears nor covers with the picture (its
    // last column and row, a fitted window's margins) would show it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gfx_->SetCliprect({0, 0, 800, 480});
    video->DoDraw();
    // The control shows the window's part inside its own rectangle.
    const CGUIRect area = video->GetAbsRect();
    const std::vector<uint8_t> shown = WindowPixels(window, area);

    CameraSnapshot snapshot;
    ASSERT_TRUE(camera_->GrabFrame(snapshot));
    CameraViews::PreviewPicture frame;
    FrameToOpaqueRgba(snapshot, frame.rgba, frame.width, frame.height);
    const std::vector<uint8_t> filtered = DrawnFiltered(frame, window, area);

    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(shown.size(), filtered.size());
    int worst = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i % 4 == 3) continue;
      const int d = std::abs(static_cast<int>(shown[i]) - static_cast<int>(filtered[i]));
      worst = std::max(worst, d);
      if (d > 1) ++differing;
    }
    EXPECT_LE(worst, 2);
    EXPECT_LT(differing, shown.size() / 100);
    root_->DeleteAllChildren();
  }
}

}  // namespace
