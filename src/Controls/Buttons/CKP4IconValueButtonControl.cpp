/*
 * Puts a picture before the caption of a value button and swaps it as the focus comes and goes.
 * SetIcons takes both pictures and reserves the caption's room; after that the focus overrides
 * only choose between the two through ShowIcon.
 */
#include "Controls/Buttons/CKP4IconValueButtonControl.h"

#include <cmath>

CKP4IconValueButtonControl::CKP4IconValueButtonControl(CGUICompositeObject* parent, eC_Value width,
                                                       eC_Value height,
                                                       const StylesGen::IControlTemplates& templates,
                                                       const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CKP4ValueButtonControl(parent, width, height, templates, style, id),
      icon_(new CKP4Image(this, GetImageIndent(), 0, 0, 0, ImageResource_t{}, false)) {
  // The icon lies over the caption button, so taps have to pass through it to reach the button.
  icon_->SetClickThrough(true);
  BringToFront(icon_);
}

void CKP4IconValueButtonControl::SetIcons(ImageResource_t normal, ImageResource_t focused) {
  normalIcon_.Reset(normal);
  focusedIcon_.Reset(focused);
  const auto size = GetImageSize(normal);
  const auto iconWidth = static_cast<eC_Value>(size.first);
  const auto iconHeight = static_cast<eC_Value>(size.second);
  icon_->SetYPos(std::round(GetHeight() / 2 - iconHeight / 2));
  icon_->SetWidth(iconWidth);
  icon_->SetHeight(iconHeight);
  // An icon 24 wide with an image indent of 8 starts the caption 32 past the text indent; an icon
  // without width gives a lead of 0.
  SetCaptionLead(iconWidth > 0 ? iconWidth + GetImageIndent() : 0);
  ShowIcon(ContainsFocus());
}

void CKP4IconValueButtonControl::ShowIcon(bool focused) {
  icon_->SetImage(focused ? focusedIcon_.Get() : normalIcon_.Get());
  InvalidateArea();
}

void CKP4IconValueButtonControl::GetFocus() {
  CKP4ValueButtonControl::GetFocus();
  ShowIcon(true);
}

void CKP4IconValueButtonControl::LoseFocus(CGUIObject* next) {
  CKP4ValueButtonControl::LoseFocus(next);
  ShowIcon(false);
}
