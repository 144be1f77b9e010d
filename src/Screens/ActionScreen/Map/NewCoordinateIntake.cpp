#include "Screens/ActionScreen/Map/NewCoordinateIntake.h"

#include <algorithm>

#include "Survey/ISurveyAction.h"

namespace ActionScreen {

void NewCoordinateIntake::TakeNewCoordinates(SURVEY::ISurveyAction* action, std::vector<CoordPoint>& out) {
  out.clear();
  if (action != action_) {
    action_ = action;
    seen_ = 0;
  }
  if (action == nullptr) return;
  const int count = action->GetEpochCount();
  if (count < seen_) seen_ = 0;
  if (count == seen_) return;
  all_.clear();
  action->GetEpochs(all_);
  // The action keeps a bounded tail of its epochs: the newest ones are at the end.
  const std::size_t fresh = std::min(all_.size(), static_cast<std::size_t>(count - seen_));
  out.assign(all_.end() - static_cast<std::ptrdiff_t>(fresh), all_.end());
  seen_ = count;
}

}  // namespace ActionScreen
