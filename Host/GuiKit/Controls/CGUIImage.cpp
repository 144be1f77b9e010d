#include "GuiKit/Controls/CGUIImage.h"

#include "GuiKit/Drawing/CGfxWrap.h"

CGUIImage::CGUIImage(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                     ImageResource_t image, bool stretch, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id), image_(image), stretch_(stretch) {
  SetFocussable(false);
}

void CGUIImage::SetImage(ImageResource_t image) {
  if (image == image_.Get()) return;
  image_.Set(image);
  InvalidateArea();
}

bool CGUIImage::DoDraw() {
  DrawImage(image_.Get());
  return true;
}

void CGUIImage::DrawImage(ImageResource_t image) const {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx || image == 0) return;
  if (stretch_) {
    gfx->BlitImgExt(image, GetAbsXPos(), GetAbsYPos(), GetWidth(), GetHeight());
  } else {
    gfx->BlitImg(image, GetAbsXPos(), GetAbsYPos());
  }
}
