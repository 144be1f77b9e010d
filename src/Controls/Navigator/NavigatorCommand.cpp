/*
 * Turns a button's mode into a page change on the attached panel, or tells the panel that the move
 * leaves its pages.
 */
#include "Controls/Navigator/NavigatorCommand.h"

void NavigatorCommand::Do() {
  INavigablePanel* panel = navigator_ != nullptr ? navigator_->GetPanel() : nullptr;
  if (!panel) return;
  const int current = panel->GetCurrentIndex();
  const int count = panel->GetPageCount();
  const int last = count - 1;
  switch (mode_) {
    case kFirst:
      panel->SetCurrentIndex(0);
      break;
    case kPrevious:
      if (current > 0) {
        panel->SetCurrentIndex(current - 1);
      } else {
        panel->OnNavigateBeyond(0);
      }
      break;
    case kPage:
      panel->SetCurrentIndex(index_);
      break;
    case kNext:
      // On an empty panel last is -1, so next from index 0 is passed on as a move past the end.
      if (current < last) {
        panel->SetCurrentIndex(current + 1);
      } else {
        panel->OnNavigateBeyond(1);
      }
      break;
    case kLast:
      if (count > 0) panel->SetCurrentIndex(last);
      break;
    default:
      break;
  }
}
