/*
 * Shows a text label and asks for a redraw when the label is replaced or its text changes. The
 * colour slot is worked out afresh from the control's visual state at each draw.
 */
#include "GuiKit/Controls/CGUITextField.h"

#include "GuiKit/Controls/ControlState.h"

CGUIText::ColorSlot LabelColorSlot(const CGUIObject& control) {
  switch (GetVisualState(control)) {
    case VS_PRESSED:
    case VS_HIGHLIGHTED:
      return CGUIText::COLOR_HIGHLIGHTED;
    case VS_GRAYED_OUT:
      return CGUIText::COLOR_GRAYED_OUT;
    case VS_FOCUSSED:
      return CGUIText::COLOR_FOCUSSED;
    default:
      return CGUIText::COLOR_STANDARD;
  }
}

CGUITextField::CGUITextField(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                             eC_Value height, const eC_String& text, bool multiLine, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id),
      label_(std::make_unique<CGUIText>(text, CGUIText::kDefaultFont, multiLine)) {
  SetFocussable(false);
}

void CGUITextField::SetLabel(CGUIText* label) {
  // Deletes the previous label, so a pointer from an earlier GetLabel is dead afterwards. label_
  // is never left null, because DoDraw uses it unchecked.
  label_.reset(label ? label : new CGUIText());
  InvalidateArea();
}

void CGUITextField::SetLabel(const eC_String& text) {
  if (text == label_->GetText()) return;
  label_->SetText(text);
  InvalidateArea();
}

bool CGUITextField::DoDraw() {
  label_->Draw(*this, LabelColorSlot(*this));
  return true;
}
