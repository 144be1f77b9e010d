#pragma once
// A control that shows a text (the kit label).

#include <memory>

#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/Object/CGUIObject.h"

class CGUITextField : public CGUIObject {
 public:
  CGUITextField(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                const eC_String& text, bool multiLine = false, ObjectHandle_t id = NO_HANDLE);

  CGUIText* GetLabel() const { return label_.get(); }
  // Takes ownership; null makes an empty label.
  void SetLabel(CGUIText* label);
  void SetLabel(const eC_String& text);
  bool DoDraw() override;

 private:
  std::unique_ptr<CGUIText> label_;
};

// The label's colour slot for a control's visual state.
CGUIText::ColorSlot LabelColorSlot(const CGUIObject& control);
