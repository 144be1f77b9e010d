#include "ScreenModel/Holders/SimpleActionModelNt.h"

#include <vector>

namespace SCREEN_MODEL {

void SimpleActionModelNt::SetStakeOutMode(int mode) {
  if (mode == stakeOutMode_) return;
  stakeOutMode_ = mode;
  // A listener may rebuild its screen and with it its subscription: the list is copied first.
  std::vector<Listener> listeners;
  for (const auto& entry : listeners_) listeners.push_back(entry.second);
  for (const Listener& listener : listeners) listener(0);
}

}  // namespace SCREEN_MODEL
