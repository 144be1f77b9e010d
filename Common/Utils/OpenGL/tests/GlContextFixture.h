#pragma once
// A current OpenGL ES 1.1 context for the helpers: the kit's headless EGL wrapper (surfaceless
// Mesa, 800 x 480), with the frame read back by pixels.

#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <memory>

#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"

class GlContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx_ = std::make_unique<CGfxWrapEGL_OGLES1_1>(nullptr, nullptr);
    ASSERT_TRUE(gfx_->Init()) << "headless EGL (surfaceless Mesa) is not available";
    glViewport(0, 0, 800, 480);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void TearDown() override { gfx_.reset(); }

  // RGBA of the pixel at (x, y), y counted from the top.
  static uint32_t Pixel(int x, int y) {
    uint8_t p[4] = {};
    glReadPixels(x, 479 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  }

  std::unique_ptr<CGfxWrapEGL_OGLES1_1> gfx_;
};
