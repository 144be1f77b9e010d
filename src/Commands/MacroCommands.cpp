#include "Commands/MacroCommands.h"

#include "Commands/CommandFunctions.h"

namespace Commands {

bool MacroCommandBase::CanExecute() {
  const BasicCommandPtr command = SelectExecuted();
  return command && command->CanExecute();
}

bool MacroCommandBase::IsVisible() {
  const BasicCommandPtr command = SelectExecuted();
  return command && command->IsVisible();
}

int MacroCommandBase::GetImage() {
  const BasicCommandPtr command = SelectShown();
  return command ? command->GetImage() : 0;
}

int MacroCommandBase::GetImage2() {
  const BasicCommandPtr command = SelectShown();
  return command ? GetImage2OrDefault(*command) : 0;
}

int MacroCommandBase::GetImage3() {
  const BasicCommandPtr command = SelectShown();
  return command ? GetImage3OrDefault(*command) : 0;
}

int MacroCommandBase::GetImage4() {
  const BasicCommandPtr command = SelectShown();
  return command ? GetImage4OrDefault(*command) : 0;
}

Localization::TranslatedText MacroCommandBase::GetCaption() {
  const BasicCommandPtr command = SelectShown();
  return command ? command->GetCaption() : Localization::TranslatedText();
}

void MacroCommandBase::Execute() {
  const BasicCommandPtr command = SelectExecuted();
  if (!command) return;
  if (runAtOnce_) {
    ExecuteCommand(command);
  } else {
    AddFollowUp(command, true);
  }
}

BasicCommandPtr DualMacroCommand::SelectCommand() {
  if (!selector_) return second_;
  return selector_() ? first_ : second_;
}

const MultiMacroCommand::Selection& MultiMacroCommand::Select() {
  if (selector_) last_ = selector_();
  return last_;
}

}  // namespace Commands
