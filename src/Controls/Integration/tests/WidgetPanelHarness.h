#pragma once
// A headless panel of themed controls drawn through the program's EGL wrapper with the generated
// theme pictures; shared by the scripted screen test and the drawing benchmark.

#include <string>

#include "Controls/Base/tests/ThemeFixture.h"
#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "GUILIANI_Ex/ImageCatalogue/ImageCatalogue.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"
#include "GuiKit/Images/CGUIImageDecoderPNG.h"
#include "GuiKit/Images/CGUIImageLoader.h"
#include "GuiKit/Images/CxImage.h"
#include "GuiKit/Resources/CGUIResourceFileHandler.h"
#include "GuiKit/Resources/CGUIResourceManager.h"

// Sets the program's wrapper up over the program tree's pictures; false without headless EGL.
inline bool StartProgramDrawing() {
  if (!CGfxWrapEGL_Kelvo::CreateInstance(nullptr, nullptr)) return false;
  CGfxWrapEGL_Kelvo::AddImageDecoder(new CGUIImageDecoderPNG);
  CGUIImageLoader::Instance().AddDecoder(new CGUIImageDecoderPNG);
  CGUIResourceFileHandler::SetResourcePathPrefix(PROGRAM_TREE);
  RegisterProgramImages();
  return true;
}

inline void StopProgramDrawing() {
  CGUIResourceManager::Instance().Clear();
  CGUIResourceFileHandler::SetResourcePathPrefix("");
  CGUIImageLoader::Instance().RemoveAllDecoders();
  CGfxWrapEGL_Kelvo::DeleteInstance();
}

// The centre pixel of a theme picture file as drawn over the given background.
inline CGUIColor PictureCentreOver(int image, const CGUIColor& background = CGUIColor(0, 0, 0, 255)) {
  CxImage picture;
  if (!picture.Load(std::string(PROGRAM_TREE) + "/" + ImageCatalogue::GetPath(image))) return {};
  const uint32_t rgba = picture.GetPixelRGBA(picture.GetWidth() / 2, picture.GetHeight() / 2);
  const int alpha = static_cast<int>(rgba & 0xFF);
  const auto over = [&](int shift, uint8_t under) {
    return static_cast<uint8_t>((static_cast<int>((rgba >> shift) & 0xFF) * alpha + under * (255 - alpha)) / 255);
  };
  return {over(24, background.r), over(16, background.g), over(8, background.b), 255};
}
