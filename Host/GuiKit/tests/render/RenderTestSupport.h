#pragma once
// A kit world that really draws: the headless EGL wrapper (surfaceless Mesa, 800 x 480), the
// FreeType font wrapper, the PNG and JPEG decoders, a scripted input source, a manual clock,
// a captured trace, a temporary resource folder and the root. Each test reads pixels back.

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../KitTestSupport.h"
#include "GuiKit/Controls/CGUIImage.h"
#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Images/CGUIImageLoader.h"
#include "GuiKit/Images/CxImage.h"
#include "GuiKit/Resources/CGUIResourceFileHandler.h"
#include "GuiKit/Resources/CGUIResourceManager.h"

// A temporary folder that goes with the object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "guikit-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Writes a PNG whose pixel (x, y), top row first, is colour(x, y).
inline void WriteTestPng(const std::string& path, unsigned width, unsigned height,
                         const std::function<CGUIColor(unsigned, unsigned)>& colour) {
  std::vector<uint8_t> bgra;
  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      CGUIColor c = colour(x, y);
      bgra.insert(bgra.end(), {c.b, c.g, c.r, c.a});
    }
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  CxImage image;
  ASSERT_TRUE(image.CreateFromArray(bgra.data(), width, height, 32, width * 4, true));
  ASSERT_TRUE(image.Save(path, CxImage::FORMAT_PNG));
}

// Draws a filled rectangle over its own area in one colour.
class FilledBox : public CGUICompositeObject {
 public:
  FilledBox(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value w, eC_Value h, CGUIColor colour)
      : CGUICompositeObject(parent, x, y, w, h), colour_(colour) {}
  bool DoDraw() override {
    ++draws;
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    gfx->SetForegroundColor(colour_.r, colour_.g, colour_.b, colour_.a);
    gfx->FilledRect(GetAbsXPos(), GetAbsYPos(), GetAbsXPos() + GetWidth(), GetAbsYPos() + GetHeight());
    return true;
  }
  int draws = 0;

 private:
  CGUIColor colour_;
};

// A half transparent white quad in raw GL, blended over its area, as the program's own drawers
// (a stake-out flag after the video) draw between the kit's primitives; it sets its own
// projection and leaves the write mask alone.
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

// Leaves the whole frame's alpha at `alpha` and the write mask open on all four channels or
// closed on alpha, as a drawer of an earlier screen could.
inline void LeaveFrameAlpha(uint8_t alpha, bool maskOpen) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, static_cast<float>(alpha) / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, maskOpen ? GL_TRUE : GL_FALSE);
}

class RenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    ASSERT_TRUE(gfx->Init()) << "headless EGL (surfaceless Mesa) is not available";
    gfx_ = gfx;
    CFntWrap::SetInstance(new CFntWrapFreeTypeGL(0));
    CGUIImageLoader::Instance().AddDefaultDecoders();
    CGUIResourceFileHandler::SetResourcePathPrefix(folder_.Path());
    StartKitWorld();
  }

  void TearDown() override {
    StopKitWorld();
    CGUIResourceManager::Instance().Clear();
    CGUIResourceFileHandler::SetResourcePathPrefix("");
    CGUIImageLoader::Instance().RemoveAllDecoders();
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
    CGUIFocus::SetFocussedObject(nullptr);
  }

  // A full redraw of the tree.
  void RedrawAll() {
    gfx_->Refresh();
    root_->Redraw();
  }
  static CGUIColor Pixel(int x, int y) { return KitScreenshot::ReadPixel(x, y); }
  std::string ResourcePath(const std::string& relative) const { return folder_.Path() + "/" + relative; }

  TempFolder folder_;
  CGfxWrapEGL* gfx_ = nullptr;
};

// Exact colour comparison with a readable failure message.
inline ::testing::AssertionResult SameColour(const CGUIColor& actual, const CGUIColor& expected,
                                             int tolerance = 0) {
  auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
      near(actual.a, expected.a)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "colour " << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << "," << int(actual.a)
         << " instead of " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ","
         << int(expected.a);
}
