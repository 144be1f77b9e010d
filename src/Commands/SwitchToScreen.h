#pragma once
// The commands that change the screen: a switch to a screen id with arguments and an animation
// mode (logged, and with every failure shown in a message box instead of reaching the loop),
// the same as a BasicCommand for buttons, the back and double-back commands, and the builders
// of the message-screen switch.

#include <functional>

#include "Commands/BasicCommand.h"
#include "Commands/CommandWithHandler.h"
#include "Commands/ScreenServices.h"

namespace Commands {

class SwitchToScreen : public CGUICommand {
 public:
  using PreSwitchCallback = std::function<void(ScreenArgs* args)>;

  SwitchToScreen(int screenId, ScreenArgsPtr args, int mode)
      : screenId_(screenId), mode_(mode), args_(std::move(args)) {}
  SwitchToScreen(const HistoryEntry& entry, int mode) : SwitchToScreen(entry.screenId, entry.args, mode) {}

  void SetPreSwitchCallback(PreSwitchCallback callback) { preSwitch_ = std::move(callback); }
  // A command that chooses its screen when it runs sets it before its Do.
  void SetTarget(int screenId, ScreenArgsPtr args) {
    screenId_ = screenId;
    args_ = std::move(args);
  }
  int GetScreenId() const { return screenId_; }
  int GetMode() const { return mode_; }
  const ScreenArgsPtr& GetArgs() const { return args_; }

  // Logs, then DoSwitch. A processor fault is not caught here: it ends the process through the
  // crash report.
  void Do() override;
  // The pre-switch callback and the manager's switch; a failure is shown and logged.
  void DoSwitch();

 private:
  PreSwitchCallback preSwitch_;
  int screenId_;
  int mode_;
  ScreenArgsPtr args_;
};

class SwitchToScreenCommand : public BasicCommand {
 public:
  SwitchToScreenCommand(const HistoryEntry& entry, int mode) : entry_(entry), mode_(mode) {}
  void Execute() override;

 private:
  HistoryEntry entry_;
  int mode_;
};

// Back one screen (the callback, when set, runs first).
class BackScreenCommand : public CommandWithHandler {
 public:
  using CommandWithHandler::CommandWithHandler;
  void Do() override;
};

class DoubleBackScreenCommand : public CommandWithHandler {
 public:
  using CommandWithHandler::CommandWithHandler;
  void Do() override;
};

// The arguments of the message screen (208).
class MessageParameters : public ScreenArgs {
 public:
  MessageParameters(CGUICommandPtr first, CGUICommandPtr second, const eC_String& caption, const eC_String& message,
                    const eC_String& firstButton, const eC_String& secondButton, bool back)
      : firstCommand(std::move(first)),
        secondCommand(std::move(second)),
        caption(caption),
        message(message),
        firstButtonText(firstButton),
        secondButtonText(secondButton),
        back(back) {}

  CGUICommandPtr firstCommand;
  CGUICommandPtr secondCommand;
  eC_String caption;
  eC_String message;
  eC_String firstButtonText;
  eC_String secondButtonText;
  bool back;
};

constexpr int kHomeScreenId = 168;
constexpr int kMessageScreenId = 208;
constexpr int kKeyboardScreenId = 174;

// A switch to the message screen (mode forward) with new parameters.
CGUICommandPtr MakeMessageScreenCommand(const CGUICommandPtr& first, const CGUICommandPtr& second,
                                        const eC_String& caption, const eC_String& message,
                                        const eC_String& firstButton, const eC_String& secondButton, bool back);
// The first button goes back, the second runs the command.
CGUICommandPtr MakeQuestionCommand(const CGUICommandPtr& command, const eC_String& caption, const eC_String& question,
                                   const eC_String& firstButton, const eC_String& secondButton, bool back);

}  // namespace Commands
