/*
 * Turns the messages, questions and switches a surface command asks for into kit message boxes and
 * queued commands. During the command's own run, target_ points at it and takes the switches;
 * during an answer, target_ is null and they go to the queue. Each answer shares ownership of the
 * SurfaceScreens object, so it outlives the run that asked the question.
 */
#include "Screens/SurfaceScreens/KitCommands/SurfaceScreens.h"

#include <utility>

#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Core/eC_String.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace SurfaceCommands {

namespace {

eC_String Text(const std::string& utf8) { return eC_String(utf8, eC_String::Utf8); }

// A button's answer. The box runs it as a follow-up of its own hide command, and the kit runs no
// follow-ups of a follow-up: the switches its action asks for are posted to the queue instead.
class AnswerCommand : public CGUICommand {
 public:
  AnswerCommand(std::shared_ptr<SurfaceScreens> screens, std::function<void()> action)
      : screens_(std::move(screens)), action_(std::move(action)) {}

  void Do() override {
    // The target is cleared when this object is initialized, before the action runs. The
    // destructor puts the previous one back, even if the action throws.
    struct Restore {
      SurfaceScreens& screens;
      CGUICommand* previous;
      ~Restore() { screens.SetFollowUpTarget(previous); }
    } restore{*screens_, screens_->SetFollowUpTarget(nullptr)};
    // Calling an empty std::function would throw, so an answer without an action does nothing.
    if (action_) action_();
  }

 private:
  std::shared_ptr<SurfaceScreens> screens_;
  std::function<void()> action_;
};

}  // namespace

CGUICommandPtr MakeSwitch(int screen, int mode) {
  return CGUICommandPtr(new Commands::SwitchToScreen(screen, ScreenArgsPtr(), mode));
}

std::shared_ptr<SurfaceScreens> SurfaceScreens::For(CGUICommand& command) {
  // The constructor is private, which rules out make_shared. The object has to be owned by a
  // shared_ptr, since Answer calls shared_from_this.
  return std::shared_ptr<SurfaceScreens>(new SurfaceScreens(command));
}

void SurfaceScreens::ShowMessage(const std::string& text) { ::ShowMessageBox(Text(text), 0.0f, 1); }

void SurfaceScreens::ShowMessageThenSwitch(const std::string& text, int screen, int mode) {
  ::ShowMessageBoxWithCommand(Text(text), MakeSwitch(screen, mode));
}

void SurfaceScreens::AskYesNo(const std::string& text, std::function<void()> no, std::function<void()> yes) {
  ::ShowMessageBoxWithCommands(Text(text), Answer(std::move(no)), Answer(std::move(yes)));
}

void SurfaceScreens::SwitchToScreen(int screen, int mode) {
  if (target_) {
    target_->AddFollowUp(MakeSwitch(screen, mode), true);
  } else {
    CGUICommandHandler::Instance().AddCommand(MakeSwitch(screen, mode));
  }
}

CGUICommand* SurfaceScreens::SetFollowUpTarget(CGUICommand* command) { return std::exchange(target_, command); }

CGUICommandPtr SurfaceScreens::Answer(std::function<void()> action) {
  return CGUICommandPtr(new AnswerCommand(shared_from_this(), std::move(action)));
}

}  // namespace SurfaceCommands
