#include "Controls/BottomLine/BottomLineButtons.h"

#include "Commands/CommandFunctions.h"
#include "Commands/SwitchToScreen.h"

void BottomLineButton::SetCommand(const CGUICommandPtr& newCommand) {
  command = newCommand;
  if (command) shown = true;
}

void BottomLineButton::SetSecondCommand(const CGUICommandPtr& newCommand) {
  pressCommand = newCommand;
  if (pressCommand) shown = true;
}

void BottomLineButton::AddCommand(const CGUICommandPtr& newCommand) {
  if (!newCommand) return;
  if (command) {
    Commands::AddFollowUpCommand(*command, newCommand);
  } else {
    SetCommand(newCommand);
  }
}

void BottomLineButton::SetSwitchToScreen(int screenId, int mode) {
  SetCommand(CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), mode)));
}
