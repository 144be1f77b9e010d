#pragma once
// A list screen's commands point at what the screen shows (its rows, its picked index). A button
// may post a command that runs after the screen is gone, so that data lives in a shared record
// the commands keep, and a command whose screen has gone does nothing.
#include <memory>
#include <utility>

#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceScreens {

struct ScreenLife {
  bool alive = true;
};

template <class Base>
class Guarded : public Base {
 public:
  template <class... Args>
  explicit Guarded(std::shared_ptr<const ScreenLife> life, Args&&... args)
      : Base(std::forward<Args>(args)...), life_(std::move(life)) {}
  void Do() override {
    if (life_ && life_->alive) Base::Do();
  }

 private:
  std::shared_ptr<const ScreenLife> life_;
};

}  // namespace HydroGuidanceScreens
