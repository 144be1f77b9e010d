// The GLU-style matrices against Debian's libGLU on a desktop OpenGL context made through EGL
// (surfaceless Mesa).

#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Utils/OpenGL/GluMatrices.h"

namespace {

// Gives each test its own desktop context without a surface, since only the matrix state is read
// back. Machines without such a context skip the tests. Once a config has been found, a failure to
// create the context or make it current counts as a test failure.
class DesktopGl : public ::testing::Test {
 protected:
  void SetUp() override {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) GTEST_SKIP() << "no EGL platform displays";
    display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) GTEST_SKIP() << "no surfaceless EGL";
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(display_, attributes, &config, 1, &count) || count == 0)
      GTEST_SKIP() << "no desktop OpenGL through EGL";
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, nullptr);
    ASSERT_NE(context_, EGL_NO_CONTEXT);
    ASSERT_TRUE(eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_));
    glMatrixMode(GL_MODELVIEW);
  }
  void TearDown() override {
    // TearDown runs after a skipped SetUp too, and context_ is then still EGL_NO_CONTEXT. The
    // release must come before the API is switched back, because eglMakeCurrent acts on the
    // context of the API that is bound.
    if (context_ != EGL_NO_CONTEXT) {
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    eglBindAPI(EGL_OPENGL_ES_API);  // the display is shared with the kit's wrappers; never terminated
  }
  static std::vector<float> Matrix() {
    std::vector<float> m(16);
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
  }
  static void ExpectNear(const std::vector<float>& a, const std::vector<float>& b) {
    // The tolerance is absolute up to a magnitude of 1 and relative above it: 1e-5 for an expected
    // 0.5, 1e-3 for an expected 100.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], b[i], 1e-5f * std::max(1.0f, std::fabs(b[i]))) << "element " << i;
  }

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

TEST_F(DesktopGl, PerspectiveMatchesGlu) {
  glLoadIdentity();
  gluPerspective(50, 800.0 / 480.0, 0.1, 100);
  const auto glu = Matrix();
  glLoadIdentity();
  GluPerspective(50, 800.0f / 480.0f, 0.1f, 100);
  ExpectNear(Matrix(), glu);
  glLoadIdentity();
  GluPerspective(50, 0, 0.1f, 100);  // aspect 0: untouched
  GluPerspective(50, 1, 5, 5);       // near = far: untouched
  // A perspective matrix has 0 in element 15, so a 1 there shows that neither call multiplied
  // anything in.
  EXPECT_EQ(Matrix()[0], 1.0f);
  EXPECT_EQ(Matrix()[15], 1.0f);
}

TEST_F(DesktopGl, LookAtMatchesGluAndKeepsTheTranslationForAParallelUp) {
  glLoadIdentity();
  gluLookAt(1, 2, 3, 4, 0, -2, 0, 1, 0);
  const auto glu = Matrix();
  glLoadIdentity();
  GluLookAt(1, 2, 3, 4, 0, -2, 0, 1, 0);
  ExpectNear(Matrix(), glu);
  glLoadIdentity();
  // The view direction (0, 0, -1) and the up vector (0, 0, 1) have a zero cross product, so the
  // side and up rows become zero. The matrix is column-major: element 14 is the z translation,
  // which still moves the eye's 5 to -5.
  GluLookAt(0, 0, 5, 0, 0, 0, 0, 0, 1);  // up along the view direction
  const auto m = Matrix();
  EXPECT_EQ(m[0], 0.0f);
  EXPECT_EQ(m[1], 0.0f);
  EXPECT_FLOAT_EQ(m[14], -5.0f);
  float v[3] = {0, 0, 0};
  // A zero vector has to stay zero, not become NaN through a division by its length.
  GluNormalize(v);
  EXPECT_EQ(v[0], 0.0f);
  const float a[3] = {1, 0, 0}, b[3] = {0, 1, 0};
  float c[3];
  GluCross(a, b, c);
  EXPECT_EQ(c[2], 1.0f);
}

}  // namespace
