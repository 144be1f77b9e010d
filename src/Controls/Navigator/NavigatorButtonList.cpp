#include "Controls/Navigator/NavigatorButtonList.h"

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

void NavigatorButtonList::SetMode(int pageCount) {
  pageCount_ = pageCount;
  // The window row needs its four arrows and at least one page between them.
  mode_ = pageCount > kMaxButtons && Size() >= 5 ? kWindow : kAllPages;
  const int count = Size();
  if (mode_ == kAllPages) {
    for (int i = 0; i < count; ++i) {
      entries_[i].first->SetKind(NavigatorCommand::kPage);
      entries_[i].first->SetPageIndex(i);
    }
    return;
  }
  for (int i = 0; i < count; ++i) entries_[i].first->SetKind(NavigatorCommand::kPage);
  entries_[0].first->SetKind(NavigatorCommand::kFirst);
  entries_[1].first->SetKind(NavigatorCommand::kPrevious);
  entries_[count - 2].first->SetKind(NavigatorCommand::kNext);
  entries_[count - 1].first->SetKind(NavigatorCommand::kLast);
}

void NavigatorButtonList::MarkCurrent(int current) {
  const int count = Size();
  if (mode_ == kAllPages) {
    if (current >= 0 && current < count) entries_[current].first->SetKind(NavigatorCommand::kCurrentPage);
    return;
  }
  const int pages = count - 4;
  int start = 0;
  if (current < pages / 2) {
    start = 0;
  } else if (current < pageCount_ - pages / 2) {
    start = current - pages / 2 + 1;
  } else {
    start = pageCount_ - pages;
  }
  for (int i = 0; i < pages; ++i) {
    NavigatorCommand& command = *entries_[2 + i].first;
    command.SetPageIndex(start + i);
    command.SetKind(start + i == current ? NavigatorCommand::kCurrentPage : NavigatorCommand::kPage);
  }
}
