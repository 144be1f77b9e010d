/*
 * Keeps one selected button among the members and reports its position to observers. Selection,
 * focus and notification all go through SetSelected, while joining and leaving only edit the list.
 */
#include "Controls/Choices/CAbstractRadioButtonGroup.h"

#include <algorithm>

#include "GuiKit/Focus/CGUIFocus.h"

CAbstractRadioButtonGroup::CAbstractRadioButtonGroup(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                                     ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {
  SetClickThrough(true);
}

// Members are told from a local copy after the group's own state is cleared; one that joined
// without an owner is skipped.
CAbstractRadioButtonGroup::~CAbstractRadioButtonGroup() {
  const std::vector<Member> members = std::move(members_);
  members_.clear();
  selected_ = nullptr;
  for (const Member& member : members) {
    if (member.owner) member.owner->ForgetGroup(this);
  }
}

// Selecting the same button again notifies nobody. Null clears the selection and observers hear
// -1; the second of three members gives 1.
void CAbstractRadioButtonGroup::SetSelected(CGUIRadioButton* button) {
  if (button == selected_) return;
  if (selected_) selected_->SetSelected(false);
  selected_ = button;
  if (button) {
    button->SetSelected(true);
    // Focus moves only if a member already had it, so selecting from code does not take it from
    // elsewhere.
    if (HasFocusedMember()) button->FocusFirst();
  }
  NotifyObservers(CGUIValue(IndexOfSelected()), this);
}

float CAbstractRadioButtonGroup::IndexOfSelected() const {
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (selected_ && members_[i].button == selected_) return static_cast<float>(i);
  }
  return -1.0f;
}

bool CAbstractRadioButtonGroup::HasFocusedMember() const {
  const CGUIObject* focused = CGUIFocus::GetFocussedObject();
  return focused && std::any_of(members_.begin(), members_.end(),
                                [focused](const Member& m) { return m.button == focused; });
}

void CAbstractRadioButtonGroup::AddMember(CGUIRadioButton* button, IRadioGroupMember* member) {
  members_.push_back({button, member});
}

// Later members move down one position, and observers are not notified.
void CAbstractRadioButtonGroup::RemoveMember(CGUIRadioButton* button) {
  members_.erase(std::remove_if(members_.begin(), members_.end(),
                                [button](const Member& m) { return m.button == button; }),
                 members_.end());
  if (selected_ == button) selected_ = nullptr;
}
