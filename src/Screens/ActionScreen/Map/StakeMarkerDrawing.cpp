#include "Screens/ActionScreen/Map/StakeMarkerDrawing.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"

namespace ActionScreen {

ImageSize KitImageSize(ImageResource_t image) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr) return {};
  // The GL wrapper loads a picture with its first texture; its size is known from then on.
  if (auto* gl = dynamic_cast<CGfxWrapGL*>(gfx)) gl->GetTextureID(image);
  return {static_cast<float>(gfx->GetImgWidth(image)), static_cast<float>(gfx->GetImgHeight(image))};
}

void DrawMarkerImage(ImageResource_t image, MapPixel position, bool pinned, const MapAreaGeometry& area) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr) return;
  const ImageSize size = KitImageSize(image);
  // 5 px lower than the map-area position: the map control's centre mark stands that much below
  // the area's centre, so a target reached by the receiver sits on the mark.
  const float left = static_cast<float>(position.x) - size.width / 2 + area.absX;
  const float top = static_cast<float>(position.y) - size.height / 2 + area.absY + 5;
  auto* gl = dynamic_cast<CGfxWrapGL*>(gfx);
  const unsigned texture = gl != nullptr ? gl->GetTextureID(image) : 0;
  if (texture == 0) {
    gfx->BlitImgExt(image, left, top, size.width, size.height);
    return;
  }
  // The GL wrapper draws a texture in the current colour: that is the tint.
  const CGfxWrapGL::GLImage& record = *gl->GetImageSlot(image);
  if (pinned) {
    gfx->SetForegroundColor(128, 128, 255, 255);
  } else {
    gfx->SetForegroundColor(255, 255, 255, 255);
  }
  const float tw = static_cast<float>(record.textureWidth), th = static_cast<float>(record.textureHeight);
  gl->DrawTexture(texture, {left, top, left + size.width, top + size.height}, 0, 0, size.width / tw,
                  size.height / th);
}

}  // namespace ActionScreen
