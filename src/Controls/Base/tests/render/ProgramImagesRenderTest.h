#pragma once
// A kit world drawn headless through the program's EGL wrapper with the program's pictures
// registered from the built program tree (PROGRAM_TREE), for tests that compare what controls draw
// with the theme's files.

#include <gtest/gtest.h>

#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"
#include "GuiKit/Images/CGUIImageDecoderPNG.h"
#include "GuiKit/tests/render/RenderTestSupport.h"

class ProgramImagesRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CGfxWrapEGL_Kelvo::CreateInstance(nullptr, nullptr)) << "headless EGL is not available";
    CGfxWrapEGL_Kelvo::AddImageDecoder(new CGUIImageDecoderPNG);
    CGUIImageLoader::Instance().AddDecoder(new CGUIImageDecoderPNG);
    CGUIResourceFileHandler::SetResourcePathPrefix(PROGRAM_TREE);
    RegisterProgramImages();
    StartKitWorld();
  }
  void TearDown() override {
    StopKitWorld();
    CGUIResourceManager::Instance().Clear();
    CGUIResourceFileHandler::SetResourcePathPrefix("");
    CGUIImageLoader::Instance().RemoveAllDecoders();
    CGfxWrapEGL_Kelvo::DeleteInstance();
  }
};
