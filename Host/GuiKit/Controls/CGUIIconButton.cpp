#include "GuiKit/Controls/CGUIIconButton.h"

#include "GuiKit/Controls/ControlState.h"
#include "GuiKit/Drawing/CGfxWrap.h"

void CGUIIconButton::SetIconImages(const ImageResource_t (&icons)[5]) {
  SetStateImages(icons_, icons);
  InvalidateArea();
}

void CGUIIconButton::SetBackgroundImages(const ImageResource_t (&backgrounds)[5]) {
  SetStateImages(backgrounds_, backgrounds);
  InvalidateArea();
}

void CGUIIconButton::SetIconOffset(eC_Value x, eC_Value y) {
  iconX_ = x;
  iconY_ = y;
  InvalidateArea();
}

ImageResource_t CGUIIconButton::GetIconImage(int position) const {
  return position >= 1 && position <= 5 ? icons_[position - 1].Get() : ImageResource_t{};
}

ImageResource_t CGUIIconButton::GetBackgroundImage(int position) const {
  return position >= 1 && position <= 5 ? backgrounds_[position - 1].Get() : ImageResource_t{};
}

int CGUIIconButton::GetCurrentPosition() const { return static_cast<int>(GetVisualState(*this)) + 1; }

bool CGUIIconButton::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  int position = GetCurrentPosition();
  if (gfx) {
    if (ImageResource_t background = GetBackgroundImage(position)) {
      gfx->BlitImgExt(background, GetAbsXPos(), GetAbsYPos(), GetWidth(), GetHeight());
    }
    if (ImageResource_t icon = GetIconImage(position)) {
      gfx->BlitImg(icon, GetAbsXPos() + iconX_, GetAbsYPos() + iconY_);
    }
  }
  DrawLabel();
  return true;
}
