#pragma once
// A caption followed by a wrapped value: two labels on top of each other, the value starting
// behind the caption on the first line (led by spaces) and its further lines at the left edge.

#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Object/CGUICompositeObject.h"

class KP4LabelControlWithCaption : public CGUICompositeObject {
 public:
  KP4LabelControlWithCaption(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                             const StylesGen::IControlTemplates& templates,
                             const StylesGen::StyleGroup* labelTemplate, ObjectHandle_t id);

  void SetCaption(const eC_String& text) { caption_->SetTextIfChanged(text); }
  void SetValue(const eC_String& text) { value_->SetTextIfChanged(text); }
  // The value label takes the label template's "ItemHeading/" style; the caption keeps its own.
  // Another kind of template changes nothing.
  void SetValueStyle(const StylesGen::StyleGroup& labelTemplate);
  // A value wider than the control goes on below the caption, broken at its blanks, instead of
  // running past the control's edge (the Fn summary's cells). Off by default: a screen that has
  // not the room for more lines keeps its value on its own lines.
  void SetValueWordWrap(bool wrap);
  // Leads the value by the caption's width in spaces and grows the height by whole lines until
  // the value fits.
  void Arrange();

  CKP4LabelControl* GetCaptionLabel() const { return caption_; }
  CKP4LabelControl* GetValueLabel() const { return value_; }

 private:
  CKP4LabelControl* caption_;
  CKP4LabelControl* value_;
};
