#pragma once
// The command of one page button: jump to the first, previous, next or last page, to a page by
// its number, or nothing for the current page. It reads the panel at the moment it runs.

#include "Controls/Navigator/INavigablePanel.h"
#include "GuiKit/Commands/CGUICommand.h"

class NavigatorCommand : public CGUICommand {
 public:
  enum Kind : int { kFirst = 0, kPrevious = 1, kPage = 2, kCurrentPage = 3, kNext = 4, kLast = 5 };

  explicit NavigatorCommand(IPanelNavigator& navigator) : navigator_(navigator) {}

  void Do() override;

  int GetKind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }
  int GetPageIndex() const { return pageIndex_; }
  void SetPageIndex(int index) { pageIndex_ = index; }

 private:
  int kind_ = kPage;
  int pageIndex_ = 0;
  IPanelNavigator& navigator_;
};
