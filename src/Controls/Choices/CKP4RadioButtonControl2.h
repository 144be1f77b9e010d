#pragma once
// The radio mark of the radio rows: a member of its group that leaves the group when it goes
// and forgets a group that went first.

#include "Controls/Choices/CAbstractRadioButtonGroup.h"
#include "Controls/Wrappers/KitControls.h"
#include "Controls/Basics/KP4Subject.h"

// A radio mark that selects itself in its group when tapped.
class CKP4RadioButtonControl2 : public CKP4RadioButton, public KP4Subject, public IRadioGroupMember {
 public:
  CKP4RadioButtonControl2(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                          ObjectHandle_t id = NO_HANDLE)
      : CKP4RadioButton(parent, x, y, width, height, false, id) {}
  ~CKP4RadioButtonControl2() override { SetGroup(nullptr); }

  void SetGroup(CAbstractRadioButtonGroup* group);
  // Selects in the group without telling the observers.
  void Select();
  bool IsChecked() const { return group_ && group_->GetSelected() == this; }
  CAbstractRadioButtonGroup* GetGroup() const { return group_; }
  bool DoClick(eC_Value absX, eC_Value absY) override;
  void ForgetGroup(CAbstractRadioButtonGroup* group) override;

 private:
  CAbstractRadioButtonGroup* group_ = nullptr;
};
