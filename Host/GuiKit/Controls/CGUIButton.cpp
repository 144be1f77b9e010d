#include "GuiKit/Controls/CGUIButton.h"

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Controls/CGUITextField.h"
#include "GuiKit/Controls/ControlState.h"
#include "GuiKit/Drawing/CGfxWrap.h"

CGUIButton::CGUIButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                       const eC_String& label, const CGUICommandPtr& command, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id), label_(label), command_(command) {
  label_.SetAligned(AL_CENTER, AL_VCENTER);
}

void CGUIButton::SetLabel(const eC_String& text) {
  if (text == label_.GetText()) return;
  label_.SetText(text);
  InvalidateArea();
}

void CGUIButton::SetImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                           ImageResource_t grayedOut, ImageResource_t focussed) {
  SetStateImages(images_, {normal, pressed, highlighted, grayedOut, focussed});
  InvalidateArea();
}

ImageResource_t CGUIButton::GetImage(int state) const {
  if (state < 0 || state >= static_cast<int>(images_.size())) return {};
  return images_[state].Get();
}

void CGUIButton::SetSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  InvalidateArea();
}

bool CGUIButton::DoClick(eC_Value, eC_Value) {
  if (command_) CGUICommandHandler::Instance().AddCommand(command_);
  return true;
}

int CGUIButton::GetImageState() const {
  CGUIVisualState_t state = GetVisualState(*this);
  if (state == VS_NORMAL && selected_) return VS_PRESSED;
  return state;
}

bool CGUIButton::DoDraw() {
  ImageResource_t image = GetImage(GetImageState());
  if (image == 0) image = GetImage(VS_NORMAL);
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx && image != 0) gfx->BlitImgExt(image, GetAbsXPos(), GetAbsYPos(), GetWidth(), GetHeight());
  DrawLabel();
  return true;
}

void CGUIButton::DrawLabel() { label_.Draw(*this, LabelColorSlot(*this)); }
