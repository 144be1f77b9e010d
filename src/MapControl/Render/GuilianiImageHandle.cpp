#include "GuilianiImageHandle.h"

#include "CxImageHandle.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "GuiKit/Images/CxImage.h"
#include "GuiKit/Resources/CGUIResourceManager.h"

#include <cstring>
#include <memory>

namespace MapControl {

std::atomic<unsigned> GuilianiImageHandle::serial_{0};

std::string GuilianiImageHandle::NextImageName() { return "MapStorage:" + std::to_string(serial_.fetch_add(1)); }

void GuilianiImageHandle::LoadFromMemory(const char* bytes, int length) {
  const std::string name = NextImageName();
  pictureKey_ = NewPictureKey();
  auto* gfx = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (gfx == nullptr || bytes == nullptr || length <= 0) return;
  // The same decoding as the tiles', with the same size limit.
  const std::unique_ptr<CxImage> picture = CxImageHandle::Decode(bytes, length);
  if (!picture) return;
  std::uint8_t* rgba = nullptr;
  std::int32_t size = 0;
  if (!picture->Encode2RGBA(rgba, size)) return;
  auto record = std::make_unique<CGfxWrapGL::GLImage>();
  record->width = static_cast<int>(picture->GetWidth());
  record->height = static_cast<int>(picture->GetHeight());
  record->pixels.assign(rgba, rgba + size);
  CxImage::FreeMemory(rgba);
  const ImageResource_t id = CGUIResourceManager::Instance().RegisterDynamicImage(eC_String(name.c_str()));
  if (id == 0) return;
  // Claimed first: a claim of a name the kit does not hold yet tries to load it as a file and
  // leaves the slot empty, so the pixels go in after it.
  image_.Reset(id);
  gfx->SetImageSlot(id, std::move(record));
  empty_ = false;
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
