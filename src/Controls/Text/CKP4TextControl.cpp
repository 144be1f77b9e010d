/*
 * Fills the container with one label, indented by the style's margins, and keeps it up to date:
 * texts go to the label, and a state change gives it that state's text style.
 */
#include "Controls/Text/CKP4TextControl.h"

CKP4TextControl::CKP4TextControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                 const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                                 ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, StyleOrDefault(style, templates.GetTextControl()), id),
      label_(new CKP4Label(this, 0, 0, width, height, eC_String())) {
  label_->GetLabel()->SetRelXPos(GetTextIndent());
  // With a width of 200 and indents of 10 and 6, the text gets 184.
  label_->GetLabel()->SetTextWidth(width - GetTextIndent() - GetRightTextIndent());
  // Virtual calls made by the base constructor cannot reach this class's OnStateChanged, so the
  // first style is applied here.
  label_->ApplyTextStyle(GetNormalTextStyle());
  label_->SetClickThrough(true);
  label_->SetFocussable(false);
  SetObjectFlagDeep(this, true, 0);
  SetFocussable(false);
}

void CKP4TextControl::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  CKP4BGContainer::SetTextAndHint(text, hint);
  label_->SetTextIfChanged(text);
}

void CKP4TextControl::OnStateChanged(const int& state) { label_->ApplyTextStyle(GetTextStyleOf(state)); }
