#pragma once
// Commands that act on the application as a whole: ending the main loop, a one-button message
// box, a redraw of everything.

#include "Commands/BasicCommand.h"
#include "GuiKit/Core/eC_String.h"

namespace Commands {

// Clears the kit root's running flag: the loop ends after its current pass.
class ExitCommand : public CGUICommand {
 public:
  void Do() override;
};

class ShowMessageBoxCommand : public CGUICommand {
 public:
  explicit ShowMessageBoxCommand(const eC_String& text) : text_(text) {}
  // The box closes by itself after `seconds`.
  void SetAutoClose(unsigned seconds) {
    autoCloseSeconds_ = seconds;
    hasAutoClose_ = true;
  }
  void Do() override;

 private:
  eC_String text_;
  unsigned autoCloseSeconds_ = 0;
  bool hasAutoClose_ = false;
};

// Marks the whole window for redrawing; the current screen is refreshed after.
class InvalidateAllCommand : public BasicCommand {
 public:
  void Execute() override;
};

}  // namespace Commands
