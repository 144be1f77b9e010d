#pragma once
// A kit world drawing headless through the program's own wrappers (CGfxWrapEGL_Kelvo with a PNG
// decoder, CFntWrapFreeTypeGLEx), with a temporary resource folder; pixels read back per test.

#include <gtest/gtest.h>

#include "GUILIANI_Ex/Graphics/CFntWrapFreeTypeGLEx.h"
#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "GuiKit/Images/CGUIImageDecoderPNG.h"
#include "GuiKit/tests/render/RenderTestSupport.h"

class ProgramWrapperTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CGfxWrapEGL_Kelvo::CreateInstance(nullptr, nullptr)) << "headless EGL is not available";
    CGfxWrapEGL_Kelvo::AddImageDecoder(new CGUIImageDecoderPNG);
    ASSERT_TRUE(CFntWrapFreeTypeGLEx::CreateInstance(0));
    CGUIResourceFileHandler::SetResourcePathPrefix(folder_.Path());
    StartKitWorld();
  }
  void TearDown() override {
    StopKitWorld();
    CGUIResourceManager::Instance().Clear();
    CGUIResourceFileHandler::SetResourcePathPrefix("");
    CGUIImageLoader::Instance().RemoveAllDecoders();
    CFntWrap::DeleteInstance();
    CGfxWrapEGL_Kelvo::DeleteInstance();
  }
  void RedrawAll() {
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  static CGUIColor Pixel(int x, int y) { return KitScreenshot::ReadPixel(x, y); }

  TempFolder folder_;
};
