// Drawing and picking on real pixels: the OpenGL ES back end on a headless EGL surface, the
// picking bitmap read back one pixel at a time.
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "Screens/SurfaceScreens/SurfaceRenderer.h"
#include "Screens/SurfaceScreens/SurfaceSamplePile.h"
#include "SurfaceTestDoubles.h"

namespace {

// Draws a sample pile of 200 points and its convex hull through OpenGL ES, once as a picking
// bitmap and once as a visible frame, and reads single pixels back to judge both. The fixture
// builds the graphics wrapper first, then the renderer and the picking buffer, and only then fills
// the engine and fits the view. Both tests therefore start with two objects: the points at index 0
// and the hull at index 1.
constexpr int kSize = 200;

class SurfacePickingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    // The wrapper is deleted before the skip, because a wrapper whose Init failed must not stay
    // behind as the program-wide instance.
    if (!gfx->Init()) {
      CGfxWrap::DeleteInstance();
      GTEST_SKIP() << "headless EGL (surfaceless Mesa) is not available";
    }
    env_.values["Stng/Surface/BladeSettings/Width"] = L"3";
    env_.values["Stng/Surface/BladeSettings/Height"] = L"1";
    ASSERT_TRUE(engine_.ApplySurfaceSettings());
    renderer_ = std::make_unique<SurfaceRenderer>(engine_);
    engine_.CreatePickingBuffer(kSize, kSize, nullptr);
    ASSERT_NE(renderer_->GetBitmap(), 0);
    const std::vector<double> pile = MakeSurfaceSamplePile(200);
    ASSERT_EQ(engine_.AddPoints(pile.data(), 200), SurfaceOk);
    engine_.MakeConvexHull();
    ASSERT_EQ(engine_.Model().Count(), 2);
    engine_.FitView(false);
  }
  void TearDown() override {
    // The renderer goes first, while the wrapper it was created under still exists. TearDown also
    // runs after a skipped SetUp, where the instance is already gone, hence the check.
    renderer_.reset();
    if (CGfxWrap::GetInstance()) CGfxWrap::DeleteInstance();
  }
  int PickCentreAfterRedraw() {
    // Dropping the old picture first means that the valid flag seen after DrawPicking can only
    // come from this redraw.
    engine_.SetPickingValid(false);
    renderer_->DrawPicking();
    EXPECT_TRUE(engine_.IsPickingValid());
    engine_.PickAt(kSize / 2, kSize / 2);
    return engine_.Selection().highlighted;
  }

  SurfaceTest::FakeEnvironment env_;
  SurfaceEngine engine_{env_};
  std::unique_ptr<SurfaceRenderer> renderer_;
};

TEST_F(SurfacePickingTest, TapOnTheHullHighlightsItAndATransparentHullIsPassedThrough) {
  EXPECT_EQ(PickCentreAfterRedraw(), 1) << "the hull covers the middle of the view";
  engine_.PickAt(0, 0);
  EXPECT_EQ(engine_.Selection().highlighted, -1) << "the corner shows no object";

  // PickAt highlights the hull, TogglePicked turns the highlight into a selection, and
  // ToggleTransparency acts on that selection. The change invalidates the picking picture, so the
  // centre has to be redrawn before it is picked again.
  engine_.PickAt(kSize / 2, kSize / 2);
  engine_.TogglePicked();
  engine_.ToggleTransparency();
  EXPECT_FALSE(engine_.IsPickingValid());
  EXPECT_NE(PickCentreAfterRedraw(), 1);

  // Hidden objects are not pickable either; restoring brings the hull back.
  engine_.RestoreAll();
  EXPECT_EQ(PickCentreAfterRedraw(), 1);
}

TEST_F(SurfacePickingTest, FrameDrawsTheLitHullOverTheGreyBackground) {
  glViewport(0, 0, kSize, kSize);
  renderer_->BeginFrame();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  double cursor[4] = {0, 0, 0, 0};
  // The cursor takes the three coordinates of the pile's first point, which puts the clip plane
  // through the pile; the fourth value stays 0.
  for (size_t a = 0; a < 3; ++a) cursor[a] = MakeSurfaceSamplePile(1)[a];
  engine_.SetCursorPosition(cursor);
  engine_.SetClipMode(SurfaceEngine::ClipLong);
  renderer_->Draw();
  renderer_->EndFrame();
  glFinish();
  unsigned char corner[4] = {0, 0, 0, 0}, centre[4] = {0, 0, 0, 0};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
  glReadPixels(kSize / 2 + 20, kSize / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
  // A grey of 0.8 reads back as 0.8 * 255 = 204, and two steps either way are allowed for
  // rounding.
  EXPECT_NEAR(corner[0], 204, 2);
  EXPECT_NEAR(corner[1], 204, 2);
  EXPECT_FALSE(centre[0] == corner[0] && centre[1] == corner[1] && centre[2] == corner[2])
      << "the hull is drawn where the view looks";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
