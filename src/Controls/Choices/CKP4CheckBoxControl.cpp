#include "Controls/Choices/CKP4CheckBoxControl.h"

#include "Controls/Choices/ChoiceLayout.h"
#include "StyleAccessors.h"

CKP4CheckBoxControl::CKP4CheckBoxControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                         const StylesGen::IControlTemplates& templates,
                                         const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, StyleOrDefault(style, templates.GetCheckBox()), id),
      caption_(new CKP4Label(this, 0, 0, width, height, eC_String())) {
  const auto mark = CheckMarkSize();
  caption_->ApplyTextStyle(GetNormalTextStyle());
  caption_->GetLabel()->SetRelXPos(GetTextIndent());
  caption_->GetLabel()->SetTextWidth(width - GetTextIndent() - GetRightTextIndent() - (mark.first + 15));
  caption_->SetFocussable(true);
  caption_->SetClickThrough(false);

  mark_ = new CKP4CheckBox(this, width - (mark.first + 15), (height - mark.second) / 2, mark.first, mark.second);
  mark_->SetFocussable(false);
  mark_->SetClickThrough(true);
}

void CKP4CheckBoxControl::SetChecked(bool checked) {
  if (mark_->IsSelected() == checked) return;
  mark_->SetSelected(checked);
  Notify(this);
}

void CKP4CheckBoxControl::SetCaption(const eC_String& text) { caption_->SetTextIfChanged(text); }

bool CKP4CheckBoxControl::DoClick(eC_Value absX, eC_Value absY) {
  CKP4BGContainer::DoClick(absX, absY);
  if (IsGrayedOut()) return true;
  if (!RefusedByBehaviour(*this, absX, absY)) {
    mark_->SetSelected(!mark_->IsSelected());
    Notify(this);
  }
  FocusFirst();
  return true;
}

void CKP4CheckBoxControl::GetFocus() {
  CKP4BGContainer::GetFocus();
  mark_->RequestFocus();
}

void CKP4CheckBoxControl::OnStateChanged(const int& state) {
  if (state == vs_Normal || state == vs_Active || state == vs_Disabled) {
    caption_->ApplyTextStyle(GetTextStyleOf(state));
  }
}

void CKP4CheckBoxControl::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  CKP4BGContainer::SetTextAndHint(text, hint);
  caption_->GetLabel()->SetText(text);
  caption_->InvalidateArea();
}

CKP4IconCheckboxButtonControl::CKP4IconCheckboxButtonControl(CGUICompositeObject* parent, eC_Value width,
                                                             eC_Value height,
                                                             const StylesGen::IControlTemplates& templates,
                                                             const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CKP4CheckBoxControl(parent, width, height, templates, style, id) {
  icon_.Create(*this, *GetCaptionLabel()->GetLabel());
  // Until the first SetIcons the frame picture shows; focus changes then show no icon.
  GetIconImage()->SetImage(IMG_SMALLICONS_BACKGROUNDEMPTY);
}

void CKP4IconCheckboxButtonControl::SetIcons(ImageResource_t normal, ImageResource_t focused) {
  icon_.SetIcons(normal, focused, ContainsFocus());
}

void CKP4IconCheckboxButtonControl::GetFocus() {
  CKP4CheckBoxControl::GetFocus();
  icon_.Show(true);
}

void CKP4IconCheckboxButtonControl::LoseFocus(CGUIObject* next) {
  CKP4CheckBoxControl::LoseFocus(next);
  icon_.Show(false);
}

AutoTests::PropertyMap CKP4CheckBoxControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BGContainer::GetAutoTestProperties();
  properties.emplace("Value", IsChecked() ? "1" : "0");
  return properties;
}
