/*
 * Setters for the commands of a bar button's record.
 */
#include "Controls/BottomLine/BottomLineButtons.h"

#include "Controls/Base/ICommandSink.h"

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
    // The follow-up is attached to the command object itself, so copies of the record that share
    // the command run it too.
    command->AddFollowUp(newCommand, false);
  } else {
    SetCommand(newCommand);
  }
}

void BottomLineButton::SetSwitchToScreen(int screenId, int mode) {
  SetCommand(MakeScreenSwitch(screenId, mode));
}
