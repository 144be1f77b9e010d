#pragma once
// The two sides of paged content: a panel that shows one page at a time and the navigator (the
// page buttons of the bottom line) that shows which page is current and changes it. The links
// between them are plain pointers; each side clears the other's link before it goes.

#include "GuiKit/Core/eC_String.h"

class IPanelNavigator;

class INavigablePanel {
 public:
  virtual void SetNavigator(IPanelNavigator* navigator) = 0;
  virtual void SetCurrentIndex(int index) = 0;
  // 0: before the first page; 1: after the last one.
  virtual void OnNavigateBeyond(int direction) = 0;
  virtual int GetCurrentIndex() const = 0;
  virtual eC_String GetPageCaption(int index) const = 0;
  virtual int GetPageCount() const = 0;

 protected:
  ~INavigablePanel() = default;
};

class IPanelNavigator {
 public:
  virtual void SetPanel(INavigablePanel* panel) = 0;
  virtual INavigablePanel* GetPanel() const = 0;
  // The panel's current page changed.
  virtual void Update() = 0;
  virtual void OnNavigateBeyond(int direction) = 0;
  // The panel's page count changed: the buttons are made anew.
  virtual void Rebuild() = 0;

 protected:
  ~IPanelNavigator() = default;
};

// The navigator of a screen without a bottom line: it does nothing and holds no panel.
class NullPanelNavigator : public IPanelNavigator {
 public:
  static NullPanelNavigator& Instance();
  void SetPanel(INavigablePanel*) override {}
  INavigablePanel* GetPanel() const override { return nullptr; }
  void Update() override {}
  void OnNavigateBeyond(int) override {}
  void Rebuild() override {}
};
