#pragma once
// A command that runs a callable only while its guard allows it; the buttons that show it are
// greyed out for exactly that time (after their Refresh).

#include <functional>
#include <utility>

#include "Commands/BasicCommand.h"

namespace MapScreenStuff {

class GuardedCommand : public Commands::BasicCommand {
 public:
  GuardedCommand(std::function<void()> action, std::function<bool()> guard)
      : action_(std::move(action)), guard_(std::move(guard)) {}
  bool CanExecute() override { return !guard_ || guard_(); }
  void Execute() override {
    if (action_) action_();
  }

 private:
  std::function<void()> action_;
  std::function<bool()> guard_;
};

}  // namespace MapScreenStuff
