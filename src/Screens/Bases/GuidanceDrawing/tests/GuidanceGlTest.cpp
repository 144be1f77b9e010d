// The GL-side pieces on the kit's headless context: state put back around a control's drawing,
// the light bar and the field canvas drawing what they should where they should.
#include <gtest/gtest.h>

#include "GlContextFixture.h"
#include "Screens/Bases/GuidanceDrawing/GlGuidanceCanvas.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"

using GuidanceGlTest = GlContextTest;

// Each state gets a value other than the GL default first, so a restore that merely wrote defaults
// would fail here.
TEST_F(GuidanceGlTest, EndPutsBackWhatBeginFound) {
  static const float colours[16] = {};
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_FLOAT, 0, colours);
  glLineWidth(3);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glColor4f(0.5f, 0.25f, 1, 1);
  GLint before[4];
  glGetIntegerv(GL_VIEWPORT, before);

  GuidanceOglState state(10, 20, 200, 100);
  state.Begin2D();
  GLint inside[4];
  glGetIntegerv(GL_VIEWPORT, inside);
  EXPECT_EQ(inside[0], 10);
  EXPECT_EQ(inside[3], 100);
  // Stands for a control's drawing: what is changed between Begin2D and End2D must not reach the
  // caller.
  glDisable(GL_BLEND);
  glLineWidth(1);
  glColor4f(0, 0, 0, 1);
  glViewport(0, 0, 1, 1);
  state.End2D();

  GLint after[4];
  glGetIntegerv(GL_VIEWPORT, after);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(after[3], before[3]);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  // The colour array is the exception: it was enabled before Begin2D, yet End2D leaves it off. A
  // caller that draws with it has to enable it again, though its pointer is put back.
  EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
  GLfloat width = 0, colour[4] = {};
  glGetFloatv(GL_LINE_WIDTH, &width);
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(width, 3);
  EXPECT_FLOAT_EQ(colour[1], 0.25f);
  GLint src = 0;
  glGetIntegerv(GL_BLEND_SRC, &src);
  EXPECT_EQ(src, GL_ONE);
  void* pointer = nullptr;
  glGetPointerv(GL_COLOR_ARRAY_POINTER, &pointer);
  EXPECT_EQ(pointer, colours);
  // End2D has just turned blending back on, so it is switched off by hand before the context is
  // used further.
  glDisable(GL_BLEND);
}

TEST_F(GuidanceGlTest, NullColourPointerIsNotRestored) {
  // With null as the pointer found by Begin2D, End2D has nothing to put back and the one set in
  // between stays.
  glColorPointer(4, GL_FLOAT, 0, nullptr);
  GuidanceOglState state(0, 0, 800, 480);
  state.Begin2D();
  static const float colours[16] = {};
  glColorPointer(4, GL_FLOAT, 0, colours);
  state.End2D();
  void* pointer = nullptr;
  glGetPointerv(GL_COLOR_ARRAY_POINTER, &pointer);
  EXPECT_EQ(pointer, colours);
}

TEST_F(GuidanceGlTest, CanvasAndGridDrawInTheViewport) {
  GuidanceOglState state(0, 0, 800, 480);
  state.Begin2D();
  glMatrixMode(GL_PROJECTION);
  // glOrthof multiplies the current matrix, so the pixel positions below hold only with an
  // identity projection left by Begin2D. 200 units over 800 pixels and 120 over 480 give 4 pixels
  // a unit on both axes.
  glOrthof(-100, 100, -60, 60, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  // The grid is shared by the whole process; the colour has to be set after this reset, which
  // would wipe it.
  Guidance::Grid() = Guidance::GridState{};
  Guidance::Grid().groundColour = {0, 0, 1, 1};
  Guidance::BuildGrid(0, 0, 30);
  Guidance::DrawGrid(false);
  Guidance::GlGuidanceCanvas canvas;
  canvas.SetColour({1, 0, 0, 1});
  // Strip order, two corners at y 10 and then two at y 50, so the two triangles fill the square.
  // The stride of 8 bytes is one x, y pair of floats.
  const float square[] = {50, 10, 90, 10, 50, 50, 90, 50};
  canvas.Draw(Guidance::Primitive::TriangleStrip, square, 4, 8);
  state.End2D();
  EXPECT_EQ(Pixel(400, 240), 0x0000FFFFu);   // the ground disc in the middle
  // Rows count from the top: column 400 + 70 * 4 = 680, row 240 - 30 * 4 = 120.
  EXPECT_EQ(Pixel(680, 120), 0xFF0000FFu);   // x 70, y 30 of the red square
  EXPECT_EQ(Pixel(20, 20), 0x000000FFu);     // outside both
}

TEST_F(GuidanceGlTest, GridLinesTakeTheWidthTheViewLeft) {
  // 4 px a metre: the line at x 10 falls on column 440, and row 250 lies between the rows' lines.
  const auto redColumns = [this](float leftWidth) {
    GuidanceOglState state(0, 0, 800, 480);
    state.Begin2D();
    glMatrixMode(GL_PROJECTION);
    glOrthof(-100, 100, -60, 60, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    Guidance::Grid() = Guidance::GridState{};
    Guidance::Grid().step = 10;
    Guidance::Grid().groundColour = {0, 0, 1, 1};
    Guidance::Grid().lineColour = {1, 0, 0, 1};
    Guidance::BuildGrid(0, 0, 30);
    // Set after Begin2D and right before the grid, as a view would leave it for DrawGrid.
    glLineWidth(leftWidth);
    Guidance::DrawGrid(true);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, leftWidth) << "the grid sets no width of its own";
    state.End2D();
    int red = 0;
    // The scan reaches 20 columns to either side of 440; the neighbouring lines fall on columns
    // 400 and 480, so the count belongs to one line.
    for (int x = 420; x <= 460; ++x) red += Pixel(x, 250) == 0xFF0000FFu ? 1 : 0;
    return red;
  };
  EXPECT_EQ(redColumns(1.0f), 1);
  // A comparison, not an exact count, since how a wide line is rasterised may differ by a pixel.
  EXPECT_GT(redColumns(5.0f), 1);
}
