#include "GuiKit/Controls/CGUISelectable.h"

#include "GuiKit/Controls/CGUITextField.h"
#include "GuiKit/Controls/ControlState.h"
#include "GuiKit/Drawing/CGfxWrap.h"

CGUISelectable::CGUISelectable(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                               eC_Value height, bool selected, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id), selected_(selected) {
  label_.SetAligned(AL_LEFT, AL_VCENTER);
}

void CGUISelectable::SetImages(const ImageResource_t (&selected)[5], const ImageResource_t (&unselected)[5]) {
  SetStateImages(selectedImages_, selected);
  SetStateImages(unselectedImages_, unselected);
  InvalidateArea();
}

void CGUISelectable::SetSelected(bool selected) {
  if (selected != selected_) {
    selected_ = selected;
    InvalidateArea();
  }
  NotifyObservers(CGUIValue(selected), this);
}

bool CGUISelectable::DoDraw() {
  const StateImages& images = selected_ ? selectedImages_ : unselectedImages_;
  ImageResource_t image = images[GetVisualState(*this)].Get();
  if (image == 0) image = images[VS_NORMAL].Get();
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx && image != 0) gfx->BlitImg(image, GetAbsXPos(), GetAbsYPos());
  label_.Draw(*this, LabelColorSlot(*this));
  return true;
}

bool CGUICheckBox::DoClick(eC_Value, eC_Value) {
  SetSelected(!IsSelected());
  return true;
}
