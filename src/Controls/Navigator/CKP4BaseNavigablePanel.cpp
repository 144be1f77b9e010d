/*
 * Keeps the panel's side of the link to its navigator and forwards page changes and moves past an
 * end; without a navigator these calls only store or do nothing.
 */
#include "Controls/Navigator/CKP4BaseNavigablePanel.h"

#include <string>

NullPanelNavigator& NullPanelNavigator::Instance() {
  static NullPanelNavigator navigator;
  return navigator;
}

CKP4BaseNavigablePanel::~CKP4BaseNavigablePanel() {
  // A navigator that holds another panel, or none, is left alone, so the going panel cannot detach
  // a successor.
  if (navigator_ && navigator_->GetPanel() == this) navigator_->SetPanel(nullptr);
}

void CKP4BaseNavigablePanel::SetNavigator(IPanelNavigator* navigator) {
  // The navigator left behind must not keep pointing at this panel.
  IPanelNavigator* old = navigator_;
  navigator_ = navigator;
  if (old && old != navigator && old->GetPanel() == this) old->SetPanel(nullptr);
  if (navigator_) navigator_->SetPanel(this);
}

void CKP4BaseNavigablePanel::SetCurrentIndex(int index) {
  currentIndex_ = index;
  if (navigator_) navigator_->Update();
}

void CKP4BaseNavigablePanel::OnNavigateBeyond(int direction) {
  if (navigator_) navigator_->OnNavigateBeyond(direction);
}

eC_String CKP4BaseNavigablePanel::GetPageCaption(int index) const {
  return eC_String(std::to_string(index + 1).c_str());
}
