#pragma once
// A switch to a screen that first does the screen's work and switches only when that succeeded.

#include <functional>
#include <utility>

#include "Commands/SwitchToScreen.h"

namespace CoordSystemScreens {

class SwitchAfterCommand : public Commands::SwitchToScreen {
 public:
  SwitchAfterCommand(int screenId, int mode, std::function<bool()> before)
      : Commands::SwitchToScreen(screenId, nullptr, mode), before_(std::move(before)) {}
  void Do() override {
    if (!before_ || before_()) Commands::SwitchToScreen::Do();
  }

 private:
  std::function<bool()> before_;
};

}  // namespace CoordSystemScreens
