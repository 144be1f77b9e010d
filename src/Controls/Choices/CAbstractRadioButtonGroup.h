#pragma once
// A group of kit radio marks in which exactly one is selected once any has been. The group is a
// pointer-transparent kit composite that draws nothing; kit observers of the group hear the
// selected member's position on every change.
//
// Members and group know each other by plain pointers, so each side ends the link when it
// goes: a member leaves its group in its destructor (the group then drops it, and its selection
// when it was the selected one), and a group that goes first clears its members' link.

#include <vector>

#include "GuiKit/Controls/CGUISelectable.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "GuiKit/Values/CGUISubject.h"

class CAbstractRadioButtonGroup;

// What a radio mark must offer to be a member: the group tells it when the group goes away.
class IRadioGroupMember {
 public:
  virtual void ForgetGroup(CAbstractRadioButtonGroup* group) = 0;

 protected:
  ~IRadioGroupMember() = default;
};

class CAbstractRadioButtonGroup : public CGUICompositeObject, public CGUISubject {
 public:
  CAbstractRadioButtonGroup(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                            ObjectHandle_t id = NO_HANDLE);
  ~CAbstractRadioButtonGroup() override;

  // Deselects the previous member, selects `button` (accepted without a membership check),
  // moves the focus to it when a member held the focus, then tells the observers.
  void SetSelected(CGUIRadioButton* button);
  CGUIRadioButton* GetSelected() const { return selected_; }
  // The selected member's join position from 0; -1 when none is selected or it is no member.
  float IndexOfSelected() const;
  bool HasFocusedMember() const;

  void AddMember(CGUIRadioButton* button, IRadioGroupMember* member);
  // Removing the selected member clears the selection, so the group never points at it.
  void RemoveMember(CGUIRadioButton* button);
  std::size_t GetMemberCount() const { return members_.size(); }

 private:
  struct Member {
    CGUIRadioButton* button;
    IRadioGroupMember* owner;
  };
  std::vector<Member> members_;
  CGUIRadioButton* selected_ = nullptr;
};
