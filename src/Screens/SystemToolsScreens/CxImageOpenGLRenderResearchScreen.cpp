#include "Screens/SystemToolsScreens/CxImageOpenGLRenderResearchScreen.h"

#include "Controls/Base/DisplayGlStack.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Utils/OpenGL/OglStateStack.h"

using namespace SystemToolsScreens;

namespace {

[[maybe_unused]] const bool registered =
    RegisterScreen(CxImageOpenGLRenderResearchScreen::kScreenId, L"CxImageOpenGLRenderResearchScreen",
                   &CreateScreen<CxImageOpenGLRenderResearchScreen>, ScreenStyles::kSettings, 1);

}  // namespace

namespace {
// Only where the kit draws with GL (its context current on the GUI thread from start-up on): the
// recording wrappers of the tests have no context.
bool DrawsWithGl() { return dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance()) != nullptr; }
}  // namespace

CxImageOpenGLRenderResearchScreen::CxImageOpenGLRenderResearchScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  if (DrawsWithGl()) painter_.Upload(TextureQuadPainter::DecodeJpeg(TextureQuadPainter::MakeTestJpeg(kPictureSize)));
}

bool CxImageOpenGLRenderResearchScreen::DoDraw() {
  if (!DrawsWithGl()) return true;
  painter_.Paint(DisplayGlStack());
  return true;
}
