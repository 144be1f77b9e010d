// The 3D view's frame on a headless EGL surface: what the kit had set before the frame is what it
// finds after it.
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <vector>

#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "Screens/SurfaceScreens/CKP4SurfaceFieldControl.h"
#include "Screens/SurfaceScreens/SurfaceSamplePile.h"
#include "SurfaceTestDoubles.h"

namespace surface_view_gl_state_test {

// Draws one frame of the 3D view between setting and reading back OpenGL state, to show that the
// view can draw in the middle of the kit's own drawing. The wrapper supplies a headless context,
// the engine gets 50 points so that there is something to draw, and the state is set to values
// that differ from the OpenGL defaults. After DoDraw the same state is queried from OpenGL itself.
TEST(SurfaceViewGlStateTest, TheFrameLeavesTheKitsStateAsItFoundIt) {
  auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
  CGfxWrap::SetInstance(gfx);
  if (!gfx->Init()) {
    CGfxWrap::DeleteInstance();
    GTEST_SKIP() << "headless EGL (surfaceless Mesa) is not available";
  }
  SurfaceTest::FakeEnvironment environment;
  environment.values["Stng/Surface/BladeSettings/Width"] = L"3";
  environment.values["Stng/Surface/BladeSettings/Height"] = L"1";
  SurfaceEngine engine(environment);
  {
    // The inner block ends the view's life before the wrapper is deleted, while there is still a
    // context.
    CKP4SurfaceFieldControl view(nullptr, 200, 150, 0, 0, NO_HANDLE, engine);
    const std::vector<double> pile = MakeSurfaceSamplePile(50);
    ASSERT_EQ(engine.AddPoints(pile.data(), 50), SurfaceOk);
    ASSERT_TRUE(engine.HasObjects());

    // OpenGL keeps only the address of an array, so the two arrays must stay alive; their
    // addresses are what is compared afterwards.
    static const float kitVertices[8] = {};
    static const float kitColours[16] = {};
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, kitVertices);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, 0, kitColours);
    glLineWidth(3);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(0.5f, 0.25f, 1, 1);
    // Far from the view's own 200 by 150, so a viewport left over from the frame would show.
    glViewport(0, 0, 800, 480);

    view.DoDraw();

    void* pointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    EXPECT_EQ(pointer, kitVertices);
    glGetPointerv(GL_COLOR_ARRAY_POINTER, &pointer);
    EXPECT_EQ(pointer, kitColours);
    // The colour array was on before the frame and is off after it; only its pointer comes back.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint source = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    EXPECT_EQ(source, GL_ONE);
    GLfloat width = 0, colour[4] = {};
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(width, 3);
    EXPECT_FLOAT_EQ(colour[1], 0.25f);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 480);
    glDisable(GL_BLEND);
  }
  CGfxWrap::DeleteInstance();
}

}  // namespace surface_view_gl_state_test
