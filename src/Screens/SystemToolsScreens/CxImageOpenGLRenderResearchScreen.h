#pragma once
// Screen 64 "CxImageOpenGLRenderResearchScreen": a developer check of the path from a JPEG
// picture to a GL texture. The picture is decoded and uploaded as the screen is built; every
// draw clears the frame to green and shows the texture as a 200 x 200 quad. No controls,
// settings or commands.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/SystemToolsScreens/TextureQuadPainter.h"

class CxImageOpenGLRenderResearchScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 64;
  static constexpr unsigned kPictureSize = 256;

  explicit CxImageOpenGLRenderResearchScreen(const ScreenCreateArgs& args);

  bool DoDraw() override;
  const SystemToolsScreens::TextureQuadPainter& GetPainter() const { return painter_; }

 private:
  SystemToolsScreens::TextureQuadPainter painter_;
};
