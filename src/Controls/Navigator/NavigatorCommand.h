#pragma once
// The command of one page button: jump to the first, previous, next or last page, to a page by
// its number, or nothing for the current page. It reads the panel at the moment it runs.

#include "Controls/Navigator/INavigablePanel.h"
#include "GuiKit/Commands/CGUICommand.h"

class NavigatorCommand : public CGUICommand {
 public:
  enum Mode : int { kFirst = 0, kPrevious = 1, kPage = 2, kCurrentPage = 3, kNext = 4, kLast = 5 };

  // The navigator is not owned; it outlives its buttons' commands.
  explicit NavigatorCommand(IPanelNavigator* navigator) : navigator_(navigator) {}

  void Do() override;

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  int GetIndex() const { return index_; }
  void SetIndex(int index) { index_ = index; }

 private:
  int mode_ = kPage;
  int index_ = 0;
  IPanelNavigator* navigator_;
};
