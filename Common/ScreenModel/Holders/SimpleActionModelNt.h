#pragma once
// What the secondary action screen keeps across its visits: the stake-out view (0 coordinate
// differences, 1 direction and distance, 2 the camera). One per process, in the program's model
// storage; a change of the view tells its listeners, keyed by their owner. GUI thread.

#include <functional>
#include <map>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class SimpleActionModelNt : public BaseScreenModel {
 public:
  using Listener = std::function<void(int)>;

  int GetStakeOutMode() const { return stakeOutMode_; }
  // A change tells every listener with 0; the same value does nothing.
  void SetStakeOutMode(int mode);
  void Subscribe(const void* owner, Listener listener) { listeners_[owner] = std::move(listener); }
  void Unsubscribe(const void* owner) { listeners_.erase(owner); }

 private:
  int stakeOutMode_ = 0;
  std::map<const void*, Listener> listeners_;
};

}  // namespace SCREEN_MODEL
