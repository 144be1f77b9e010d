#pragma once
// The commands of the test screens: each knows the screen that owns it (not owned). The OK and
// Not OK bases record Passed and Failed for the test whose id is that screen's id; a timer
// command learns the seconds left before it runs.

#include <functional>

#include "GuiKit/Commands/CGUICommand.h"

class CKP4BaseScreen;

namespace Diagnostics {

class CKP4TestCommandBase : public CGUICommand {
 public:
  explicit CKP4TestCommandBase(CKP4BaseScreen* screen) : screen_(screen) {}
  CKP4BaseScreen* GetScreen() const { return screen_; }

 private:
  CKP4BaseScreen* screen_;
};

class CKP4TestCommandOKBase : public CKP4TestCommandBase {
 public:
  using CKP4TestCommandBase::CKP4TestCommandBase;
  void Do() override;
};

class CKP4TestCommandNotOKBase : public CKP4TestCommandBase {
 public:
  using CKP4TestCommandBase::CKP4TestCommandBase;
  void Do() override;
};

class CKP4TimerTickCommand : public CKP4TestCommandBase {
 public:
  using CKP4TestCommandBase::CKP4TestCommandBase;
  void SetSeconds(int seconds) { seconds_ = seconds; }
  int GetSeconds() const { return seconds_; }

 private:
  int seconds_ = 0;
};

// Calls a bound member of a control or screen; an empty handler does nothing.
class CKP4TestCommandWithHandler : public CKP4TestCommandBase {
 public:
  CKP4TestCommandWithHandler(CKP4BaseScreen* screen, std::function<void()> handler)
      : CKP4TestCommandBase(screen), handler_(std::move(handler)) {}
  void Do() override {
    if (handler_) handler_();
  }

 private:
  std::function<void()> handler_;
};

}  // namespace Diagnostics
