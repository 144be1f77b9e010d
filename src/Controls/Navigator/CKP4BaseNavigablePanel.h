#pragma once
// The usual panel side of paging: it keeps the navigator and the current page and tells the
// navigator of every change. A panel that goes detaches itself from its navigator, so the
// navigator never reaches a destroyed panel.

#include "Controls/Navigator/INavigablePanel.h"

class CKP4BaseNavigablePanel : public INavigablePanel {
 public:
  CKP4BaseNavigablePanel() = default;
  CKP4BaseNavigablePanel(const CKP4BaseNavigablePanel&) = delete;
  CKP4BaseNavigablePanel& operator=(const CKP4BaseNavigablePanel&) = delete;
  virtual ~CKP4BaseNavigablePanel();

  // Stores the navigator and attaches this panel to it; the earlier navigator lets go of it.
  void SetNavigator(IPanelNavigator* navigator) override;
  IPanelNavigator* GetNavigator() const { return navigator_; }
  // Stores the index and tells the navigator.
  void SetCurrentIndex(int index) override;
  void OnNavigateBeyond(int direction) override;
  int GetCurrentIndex() const override { return currentIndex_; }
  // The page number counted from 1.
  eC_String GetPageCaption(int index) const override;
  int GetPageCount() const override { return 0; }

 private:
  IPanelNavigator* navigator_ = nullptr;
  int currentIndex_ = 0;
};
