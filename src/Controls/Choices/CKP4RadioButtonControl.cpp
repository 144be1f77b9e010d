#include "Controls/Choices/CKP4RadioButtonControl.h"

#include "Controls/Choices/ChoiceLayout.h"

namespace {

// The row's mark takes the focus, so the action key clicks the mark. Like a plain kit radio
// button it leaves the click to the row, which selects it and tells the row's observers (a
// bound setting listens at the row, not at the mark).
class RowRadioMark : public CKP4RadioButtonControl2 {
 public:
  using CKP4RadioButtonControl2::CKP4RadioButtonControl2;
  bool DoClick(eC_Value, eC_Value) override { return false; }
};

}  // namespace

CKP4RadioButtonControl::CKP4RadioButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                               const StylesGen::IControlTemplates& templates,
                                               const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, StyleOrDefault(style, templates.GetCheckBox()), id),
      caption_(new CKP4Label(this, 0, 0, width - height, height, eC_String())) {
  caption_->ApplyTextStyle(GetNormalTextStyle());
  caption_->GetLabel()->SetRelXPos(GetTextIndent());
  caption_->SetFocussable(false);

  const auto mark = CheckMarkSize();
  mark_ = new RowRadioMark(this, width - mark.first - 15, (height - mark.second) / 2, mark.first, mark.second);
  mark_->SetFocussable(true);
  mark_->SetClickThrough(true);
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
    mark_->SetNeighbour(direction, CGUIObject::NEIGHBOUR_NONE);
  }
}

void CKP4RadioButtonControl::SetCaption(const eC_String& text) {
  caption_->SetTextIfChanged(text);
}

bool CKP4RadioButtonControl::DoClick(eC_Value absX, eC_Value absY) {
  CKP4BGContainer::DoClick(absX, absY);
  if (IsGrayedOut()) return true;
  if (!RefusedByBehaviour(*this, absX, absY)) {
    mark_->Select();
    Notify(this);
  }
  FocusFirst();
  return true;
}

bool CKP4RadioButtonControl::FocusFirst() {
  mark_->RequestFocus();
  return true;
}

void CKP4RadioButtonControl::GetFocus() {
  CKP4BGContainer::GetFocus();
  if (!mark_->HasFocus()) mark_->RequestFocus();
  icon_.Show(true);
}

void CKP4RadioButtonControl::LoseFocus(CGUIObject* next) {
  CKP4BGContainer::LoseFocus(next);
  icon_.Show(false);
}

void CKP4RadioButtonControl::SetIcons(ImageResource_t normal, ImageResource_t focused) {
  icon_.Create(*this, *caption_->GetLabel());
  icon_.SetIcons(normal, focused, ContainsFocus());
  InvalidateArea();
}

void CKP4RadioButtonControl::OnStateChanged(const int& state) {
  if (state == vs_Normal || state == vs_Active || state == vs_Disabled) {
    caption_->ApplyTextStyle(GetTextStyleOf(state));
  }
}

void CKP4RadioButtonControl::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  CKP4BGContainer::SetTextAndHint(text, hint);
  SetCaption(text);
}

AutoTests::PropertyMap CKP4RadioButtonControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BGContainer::GetAutoTestProperties();
  properties.emplace("IsChecked", IsChecked() ? "True" : "False");
  return properties;
}
