#include "GuilianiImageHandle.h"

#include "CxImageHandle.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "GuiKit/Resources/CGUIResourceManager.h"

#include <string>
#include <vector>

namespace MapControl {

std::atomic<unsigned> GuilianiImageHandle::serial_{0};

std::string GuilianiImageHandle::NextImageName() { return "MapStorage:" + std::to_string(serial_.fetch_add(1)); }

void GuilianiImageHandle::LoadFromMemory(const char* bytes, int length) {
  const std::string name = NextImageName();
  pictureKey_ = NewPictureKey();
  // No bytes to copy, or a picture larger than any map image: nothing reaches a decoder.
  if (bytes == nullptr || length <= 0 || CxImageHandle::DeclaresTooLargePicture(bytes, length)) return;
  // The program's graphics wrapper keeps the bytes under the name and decodes them with its own
  // decoders when the kit first loads the image of that name (the claim below).
  CGfxWrapEGL_Kelvo::AddMemoryImageFile(std::wstring(name.begin(), name.end()),
                                        std::vector<unsigned char>(bytes, bytes + length));
  const ImageResource_t id = CGUIResourceManager::Instance().RegisterDynamicImage(eC_String(name.c_str()));
  image_.Reset(id);
  empty_ = id == 0;
}

std::uint32_t GuilianiImageHandle::GetWidth() {
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  return gfx != nullptr && image_.Get() != 0 ? gfx->GetImgWidth(image_.Get()) : 0;
}

std::uint32_t GuilianiImageHandle::GetHeight() {
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  return gfx != nullptr && image_.Get() != 0 ? gfx->GetImgHeight(image_.Get()) : 0;
}

std::uint32_t GuilianiImageHandle::GetTexture() {
  auto* gfx = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  return gfx != nullptr && image_.Get() != 0 ? gfx->GetTextureID(image_.Get()) : 0;
}

}  // namespace MapControl
