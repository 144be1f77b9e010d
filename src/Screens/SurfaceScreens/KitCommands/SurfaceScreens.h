#pragma once
// The program's message boxes and screen switches for the surface commands. A switch becomes a
// run-once follow-up of the command being run, so the kit's queue runs it right after that
// command; the "No" and "Yes" buttons (and the one button of a message that switches) post
// commands of their own, and a switch asked for by an answer is posted to the queue.
#include <memory>

#include "GuiKit/Commands/CGUICommand.h"
#include "Surface/SurfaceEnvironment.h"

namespace SurfaceCommands {

class SurfaceScreens : public ISurfaceScreens, public std::enable_shared_from_this<SurfaceScreens> {
 public:
  // The answers of a question keep the screens alive, because the bodies' answers refer to them.
  static std::shared_ptr<SurfaceScreens> For(CGUICommand& command);

  void ShowMessage(const std::string& text) override;
  void ShowMessageThenSwitch(const std::string& text, int screen, int mode) override;
  void AskYesNo(const std::string& text, std::function<void()> no, std::function<void()> yes) override;
  void SwitchToScreen(int screen, int mode) override;

  // The command that takes the switches from now on (null: they are posted to the kit's queue);
  // answers the one before.
  CGUICommand* SetFollowUpTarget(CGUICommand* command);

 private:
  explicit SurfaceScreens(CGUICommand& command) : target_(&command) {}
  CGUICommandPtr Answer(std::function<void()> action);

  CGUICommand* target_;
};

// A switch to the screen with empty arguments (mode 1 forward, 2 back).
CGUICommandPtr MakeSwitch(int screen, int mode);

}  // namespace SurfaceCommands
