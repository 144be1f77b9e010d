#pragma once
// What the commands need of the screen manager: the current screen to refresh, the switch with
// its history, the message box and the two-button question box. The screen manager installs its
// implementation at start-up; until then commands refresh nothing, switch nothing (back goes
// nowhere), ask nothing (a question counts as not answered) and show no box.

#include <functional>
#include <memory>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"

class BaseScreenTaskFactory;
class BaseScreenTaskManager;
class CGUIObject;
class IRefreshable;

// Base of the arguments of a screen switch, kept in the history with the screen id. Screen
// tasks ride on them (Commands/ScreenTasks.h).
class ScreenArgs {
 public:
  virtual ~ScreenArgs() = default;
  // Creates the task manager when there is none, then replaces its factory.
  void SetTaskFactory(std::shared_ptr<BaseScreenTaskFactory> factory);
  void SetText(const std::string& value) { text = value; }

  std::shared_ptr<BaseScreenTaskManager> taskManager;
  std::string text;
};
using ScreenArgsPtr = std::shared_ptr<ScreenArgs>;

namespace Commands {

// One entry of the screen history.
struct HistoryEntry {
  int screenId = 0;
  ScreenArgsPtr args;
};

// Animation modes of a switch.
enum SwitchMode : int { kNoAnimation = 0, kForward = 1, kBack = 2 };

class IScreenServices {
 public:
  virtual ~IScreenServices() = default;
  // The screen shown now, when it can be refreshed; null otherwise.
  virtual IRefreshable* GetCurrentScreen() = 0;
  // The caption of the screen shown now (empty without one).
  virtual eC_String GetCurrentScreenCaption() = 0;
  // The main window's two-button box: each button closes the box, then runs its command.
  virtual void ShowQuestion(const eC_String& text, const CGUICommandPtr& noCommand,
                            const CGUICommandPtr& yesCommand) = 0;
  // The screen manager's switch: it asks the access rules (and shows its own refusal), then
  // switches with history and animation.
  virtual void SwitchToScreen(int screenId, ScreenArgsPtr args, int mode) = 0;
  // The history entry before the current screen, and the one before that; Home (168) with empty
  // arguments when there is none.
  virtual HistoryEntry GetPreviousScreen() = 0;
  virtual HistoryEntry GetSecondPreviousScreen() = 0;
  // The main window's message box (text, auto-close seconds, kind: 1 one button).
  virtual void ShowMessageBox(const eC_String& text, float timeoutSeconds, int kind) = 0;
  // The switch of SwitchToScreen that hands the new screen to `prepare` before its slide starts
  // (the setting editors are bound there); the slide and the bars follow whatever `prepare`
  // did. False when the switch was refused. The default switches without preparing.
  virtual bool SwitchToPreparedScreen(int screenId, const ScreenArgsPtr& args, int mode,
                                      const std::function<void(CGUIObject* screen)>& prepare) {
    SwitchToScreen(screenId, args, mode);
    return true;
  }
  // Apply of the current screen's model: true when the screen has none or it accepted; false
  // with the model's error text (UTF-8) in `message` otherwise. The model's error text is
  // cleared either way.
  virtual bool ApplyCurrentModel(std::string& message) { return true; }
  // The main window (the kit object holding the bars and the screens); null without one.
  virtual CGUIObject* GetMainWindowObject() { return nullptr; }
};

// GUI thread. The services are not owned; null removes them.
void SetScreenServices(IScreenServices* services);
IScreenServices* GetScreenServices();

// The current screen's Refresh, when there is one.
void RefreshCurrentScreen();

}  // namespace Commands
