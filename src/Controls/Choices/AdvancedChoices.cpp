/*
 * Builds the choice rows and ties their marks to a group. The shared base creates the caption
 * button and value label, and each derived constructor then adds its mark and places the label,
 * because the label's width depends on the mark. A click on a row runs the base click first, then
 * changes the mark, and tells the row's observers last. Check rows and their group hold plain
 * pointers to each other, so both destructors cut the link.
 */
#include "Controls/Choices/AdvancedChoices.h"

#include <algorithm>

#include "Controls/Choices/ChoiceLayout.h"
#include "GuiKit/Focus/CGUIFocus.h"

// --- shared row ---------------------------------------------------------------------------------

AdvancedChoiceBase::AdvancedChoiceBase(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                       const StylesGen::IControlTemplates& templates,
                                       const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, StyleOrDefault(style, templates.GetCheckBox()), id),
      button_(new CKP4ButtonControl(this, width, height, templates, style, NO_HANDLE)),
      arrowTemplate_(style == &templates.GetButtonArrowCheckbox().Storage()) {
  // The three value styles are read once here, so a later state change only picks one by index.
  const StylesGen::IValueButton values = templates.GetValueButton();
  valueStyles_[vs_Normal] = TextStyleValues::FromStyle(values.GetItemInfoNormal());
  valueStyles_[vs_Disabled] = TextStyleValues::FromStyle(values.GetItemInfoDisable());
  valueStyles_[vs_Active] = TextStyleValues::FromStyle(values.GetItemInfoActive());
  // Created without a size: only the derived constructor knows the mark's place, and it must call
  // PlaceValueLabel.
  value_ = new CKP4LabelControl(this, 0, 0, templates, nullptr, NO_HANDLE);
  value_->SetTextStyle(valueStyles_[vs_Normal]);
}

// With a row 400 wide and a mark 30 wide, markX is 355 and the label starts at 240, leaving 355 -
// 240 - 15 = 100. The arrow template reserves another mark width and gap, leaving 55.
void AdvancedChoiceBase::PlaceValueLabel(eC_Value markX, eC_Value markWidth) {
  const eC_Value x = 0.6f * GetWidth();
  eC_Value width = markX - x - 15;
  if (arrowTemplate_) width = markX - markWidth - 15 - x - 15;
  value_->SetXPos(x);
  // On a narrow row the difference goes negative (width 100, mark 30: 55 - 60 - 15 = -20), so it
  // is held at 0.
  value_->SetWidth(std::max<eC_Value>(width, 0));
  value_->SetHeight(GetHeight());
}

void AdvancedChoiceBase::SetShape(int shape) {
  CKP4BGContainer::SetShape(shape);
  button_->SetShape(shape);
}

// The state is an index into valueStyles_, so one outside the three is ignored and the label keeps
// its last style.
void AdvancedChoiceBase::OnStateChanged(const int& state) {
  if (state >= vs_Normal && state <= vs_Active) value_->ApplyTextStyle(valueStyles_[state]);
}

// --- advanced radio -------------------------------------------------------------------------

CKP4AdvancedRadioButtonControl::CKP4AdvancedRadioButtonControl(CGUICompositeObject* parent, eC_Value width,
                                                               eC_Value height,
                                                               const StylesGen::IControlTemplates& templates,
                                                               const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : AdvancedChoiceBase(parent, width, height, templates, style, id) {
  const auto mark = CheckMarkSize();
  const eC_Value markX = width - mark.first - 15;
  mark_ = new CKP4RadioButtonControl2(this, markX, (height - mark.second) / 2, mark.first, mark.second);
  // Clicks pass through the mark to the row, whose DoClick does the selecting.
  mark_->SetClickThrough(true);
  PlaceValueLabel(markX, mark.first);
}

bool CKP4AdvancedRadioButtonControl::DoClick(eC_Value absX, eC_Value absY) {
  CKP4BGContainer::DoClick(absX, absY);
  // A greyed row still consumes the click, but selects nothing and tells nobody.
  if (IsGrayedOut()) return true;
  // Selected before Notify, so observers that ask IsChecked see the new state.
  mark_->Select();
  Notify(this);
  return true;
}

void CKP4AdvancedRadioButtonControl::SetIcons(ImageResource_t normal, ImageResource_t focused) {
  icon_.Create(*this, *GetButtonControl()->GetInnerButton()->GetLabel());
  // The current focus is passed along because icons may be set while the row already holds it,
  // with no GetFocus to follow.
  icon_.SetIcons(normal, focused, ContainsFocus());
  InvalidateArea();
}

void CKP4AdvancedRadioButtonControl::GetFocus() {
  AdvancedChoiceBase::GetFocus();
  icon_.Show(true);
}

void CKP4AdvancedRadioButtonControl::LoseFocus(CGUIObject* next) {
  AdvancedChoiceBase::LoseFocus(next);
  // A move inside the row reaches the row's GetFocus right after, which shows the focused icon.
  icon_.Show(false);
}

// --- advanced check box ---------------------------------------------------------------------

CAdvancedCheckboxGroup::CAdvancedCheckboxGroup(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                               ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {
  SetClickThrough(true);
}

// The list is emptied before the members are told, and ForgetGroup clears only the member's side,
// so nothing changes the list during the loop.
CAdvancedCheckboxGroup::~CAdvancedCheckboxGroup() {
  const std::vector<CKP4AdvancedCheckboxButtonControl*> members = std::move(members_);
  members_.clear();
  current_ = nullptr;
  for (CKP4AdvancedCheckboxButtonControl* member : members) member->ForgetGroup();
}

// Does not check the new member: callers set its mark themselves. The current member may also be
// unchecked, since a second click on it clears the mark and returns early here. Null unchecks the
// previous member and leaves none current.
void CAdvancedCheckboxGroup::SetCurrent(CKP4AdvancedCheckboxButtonControl* member) {
  if (member == current_) return;
  // SetChecked(false) does not call back into the group, so this cannot recurse.
  if (current_) current_->GetCheckMark()->SetChecked(false);
  current_ = member;
  const CGUIObject* focused = CGUIFocus::GetFocussedObject();
  const bool memberFocused =
      focused && std::any_of(members_.begin(), members_.end(),
                             [focused](const CKP4AdvancedCheckboxButtonControl* m) { return focused == m; });
  if (member && memberFocused) member->FocusFirst();
}

void CAdvancedCheckboxGroup::RemoveMember(CKP4AdvancedCheckboxButtonControl* member) {
  members_.erase(std::remove(members_.begin(), members_.end(), member), members_.end());
  if (current_ == member) current_ = nullptr;
}

// Observers are told even when the value did not change.
void CKP4CheckBoxControl2::SetChecked(bool checked) {
  if (checked && group_) group_->SetCurrent(owner_);
  SetSelected(checked);
  Notify(this);
}

bool CKP4CheckBoxControl2::DoClick(eC_Value, eC_Value) {
  if (IsGrayedOut()) return true;
  SetSelected(!IsSelected());
  Notify(this);
  return true;
}

CKP4AdvancedCheckboxButtonControl::CKP4AdvancedCheckboxButtonControl(CGUICompositeObject* parent, eC_Value width,
                                                                     eC_Value height,
                                                                     const StylesGen::IControlTemplates& templates,
                                                                     const StylesGen::StyleGroup* style,
                                                                     ObjectHandle_t id)
    : AdvancedChoiceBase(parent, width, height, templates, style, id) {
  const auto mark = CheckMarkSize();
  const eC_Value markX = width - mark.first - 15;
  mark_ = new CKP4CheckBoxControl2(this, markX, (height - mark.second) / 2, mark.first, mark.second);
  mark_->SetClickThrough(true);
  PlaceValueLabel(markX, mark.first);
}

// Runs while the mark and the base still exist, so the group never keeps a pointer to a destroyed
// row. If the group went first, group_ is already null and nothing happens.
CKP4AdvancedCheckboxButtonControl::~CKP4AdvancedCheckboxButtonControl() { SetGroup(nullptr); }

// Sets the row's and the mark's pointers together without touching the group's member list.
void CKP4AdvancedCheckboxButtonControl::SetGroupLink(CAdvancedCheckboxGroup* group) {
  group_ = group;
  mark_->SetGroup(group, group ? this : nullptr);
}

// Joining the same group again returns early, which prevents a duplicate entry. The old group is
// left before the new one is joined, and the mark keeps its state.
void CKP4AdvancedCheckboxButtonControl::SetGroup(CAdvancedCheckboxGroup* group) {
  if (group == group_) return;
  if (group_) group_->RemoveMember(this);
  SetGroupLink(group);
  if (group_) group_->AddMember(this);
}

bool CKP4AdvancedCheckboxButtonControl::DoClick(eC_Value absX, eC_Value absY) {
  CKP4BGContainer::DoClick(absX, absY);
  if (IsGrayedOut() || RefusedByBehaviour(*this, absX, absY)) return true;
  // Toggled directly rather than through SetChecked, so SetCurrent runs once, after the mark has
  // its new state.
  mark_->SetSelected(!mark_->IsSelected());
  if (group_) group_->SetCurrent(this);
  Notify(this);
  return true;
}
