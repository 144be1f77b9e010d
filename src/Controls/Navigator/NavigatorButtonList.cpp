/*
 * Decides how many buttons a row has and which page or arrow each stands for. SetMode must come
 * before MarkCurrent: it chooses the layout and clears the old mark, and MarkCurrent then marks
 * one page and, in the window layout, also numbers the page buttons.
 */
#include "Controls/Navigator/NavigatorButtonList.h"

#include <algorithm>

void NavigatorButtonList::LinkNeighbours() {
  const int count = Size();
  for (int i = 0; i < count; ++i) {
    CKP4IconButton* button = entries_[i].second;
    button->SetLeftNeighbour(i > 0 ? entries_[i - 1].second->GetID() : CGUIObject::NEIGHBOUR_NONE);
    button->SetRightNeighbour(i + 1 < count ? entries_[i + 1].second->GetID() : CGUIObject::NEIGHBOUR_NONE);
    button->SetUpperNeighbour(CGUIObject::NEIGHBOUR_NONE);
    button->SetLowerNeighbour(CGUIObject::NEIGHBOUR_NONE);
  }
}

int NavigatorButtonList::ButtonsFor(int pageCount, int visibleItems, bool endButtons) {
  if (pageCount < 2) return 0;
  if (pageCount > visibleItems) return visibleItems;
  return endButtons ? pageCount + 2 : pageCount;
}

void NavigatorButtonList::SetMode(int pageCount, int visibleItems, bool endButtons) {
  pageCount_ = pageCount;
  const int count = Size();
  // The row may still be the one made for an earlier panel, as Update can run before Rebuild. With
  // fewer than five buttons the four arrows and a page would not fit, so such a row is numbered
  // plainly.
  if (pageCount > visibleItems && count >= kMinVisibleItems) {
    mode_ = kWindow;
  } else {
    // A row made for other options still numbers its pages from its first page button on.
    mode_ = endButtons && count >= 3 ? kAllPagesWithEnds : kAllPages;
  }
  if (mode_ != kWindow) {
    const int first = mode_ == kAllPagesWithEnds ? 1 : 0;
    for (int i = 0; i < count; ++i) {
      entries_[i].first->SetMode(NavigatorCommand::kPage);
      // With end buttons, button 1 gets page 0; the numbers given to the two ends go unused.
      entries_[i].first->SetIndex(i - first);
    }
    if (mode_ == kAllPagesWithEnds) {
      entries_[0].first->SetMode(NavigatorCommand::kPrevious);
      entries_[count - 1].first->SetMode(NavigatorCommand::kNext);
    }
    return;
  }
  for (int i = 0; i < count; ++i) entries_[i].first->SetMode(NavigatorCommand::kPage);
  entries_[0].first->SetMode(NavigatorCommand::kFirst);
  entries_[1].first->SetMode(NavigatorCommand::kPrevious);
  entries_[count - 2].first->SetMode(NavigatorCommand::kNext);
  entries_[count - 1].first->SetMode(NavigatorCommand::kLast);
}

void NavigatorButtonList::MarkCurrent(int current) {
  const int count = Size();
  if (mode_ == kAllPages) {
    if (current >= 0 && current < count) entries_[current].first->SetMode(NavigatorCommand::kCurrentPage);
    return;
  }
  if (mode_ == kAllPagesWithEnds) {
    if (current >= 0 && current + 2 < count) entries_[current + 1].first->SetMode(NavigatorCommand::kCurrentPage);
    return;
  }
  // Ten buttons leave six pages. For 25 pages, index 10 starts the window at 10 - 2 = 8, and index
  // 24 is held at 25 - 6 = 19.
  const int pages = count - 4;
  // The current page sits just left of the middle of the window, which stops at both ends.
  const int start = std::clamp(current - (pages - 1) / 2, 0, std::max(0, pageCount_ - pages));
  for (int i = 0; i < pages; ++i) {
    NavigatorCommand& command = *entries_[2 + i].first;
    command.SetIndex(start + i);
    command.SetMode(start + i == current ? NavigatorCommand::kCurrentPage : NavigatorCommand::kPage);
  }
}
