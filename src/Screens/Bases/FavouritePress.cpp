/*
 * Runs one press through its states: Press arms it, Tick marks it handled once the hold time is
 * over, and Click ends it.
 */
#include "Screens/Bases/FavouritePress.h"

namespace SurveyScreens {

void FavouritePress::Press(const std::string& slot, std::int64_t nowMs) {
  state_ = kPressed;
  slot_ = slot;
  pressedAt_ = nowMs;
}

bool FavouritePress::Tick(std::int64_t nowMs) {
  if (state_ != kPressed || nowMs - pressedAt_ < holdMs_) return false;
  state_ = kHandled;
  return true;
}

bool FavouritePress::Click(const std::string& slot) {
  slot_ = slot;
  // Read before the reset below; a click with no press before it applies too.
  const bool apply = state_ != kHandled;
  state_ = kIdle;
  return apply;
}

}  // namespace SurveyScreens
