#include "Controls/Choices/CKP4RadioButtonControl2.h"

void CKP4RadioButtonControl2::SetGroup(CAbstractRadioButtonGroup* group) {
  if (group == group_) return;
  if (group_) group_->RemoveMember(this);
  group_ = group;
  if (group_) group_->AddMember(this, this);
}

void CKP4RadioButtonControl2::ForgetGroup(CAbstractRadioButtonGroup* group) {
  if (group == group_) group_ = nullptr;
}

void CKP4RadioButtonControl2::Select() {
  if (group_) group_->SetSelected(this);
}

bool CKP4RadioButtonControl2::DoClick(eC_Value, eC_Value) {
  if (IsGrayedOut()) return true;
  Select();
  Notify(this);
  return true;
}
