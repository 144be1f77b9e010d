/*
 * Splits a command in two around a Yes/No box: ExecuteAndRefresh only asks and returns, and the
 * work waits for OnConfirmed.
 */
#include "Commands/ConfirmationCommand.h"

#include "Commands/CommandFunctions.h"
#include "Commands/CommandWithHandler.h"
#include "Commands/ScreenServices.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Object/CGUIObject.h"
#include "Utils/Logging/Log.h"

namespace Commands {

void ConfirmationCommand::ExecuteAndRefresh() {
  // The condition edits question_ itself, so a rewritten text is also what the next run starts
  // from.
  if (condition_ && !condition_(question_)) return;

  const CGUIObject* pressed = CGUIFocus::GetPressedObject();
  pressedId_ = pressed ? pressed->GetID() : NO_HANDLE;

  IScreenServices* services = GetScreenServices();
  if (!services) {
    Util::Log("ConfirmationCommand: no message box to ask \"" + question_.ToUtf8() + "\"");
    return;
  }
  // Both answers capture this reference, which keeps the command alive until the box lets go of
  // them.
  const SmartPtr::SharedPtr<ConfirmationCommand> self(this);
  const CGUICommandPtr yes(new CommandWithHandler([self] { self->OnConfirmed(); }));
  const CGUICommandPtr no(new CommandWithHandler([self] { self->OnRejected(); }));
  services->ShowQuestion(question_, no, yes);
}

void ConfirmationCommand::Execute() {
  if (action_) action_();
}

void ConfirmationCommand::OnConfirmed() {
  // Focus goes back first, so a focus change made by the action or the listed commands is not
  // overridden.
  RestoreFocus();
  Execute();
  for (const CGUICommandPtr& command : commands_) CallCommandDo(command);
  RefreshCurrentScreen();
}

void ConfirmationCommand::OnRejected() { RestoreFocus(); }

void ConfirmationCommand::RestoreFocus() {
  if (pressedId_ == NO_HANDLE) return;
  CGUI* root = CGUI::GetInstance();
  if (!root) return;
  if (CGUIObject* control = root->GetObjectByID(pressedId_)) control->FocusFirst();
}

}  // namespace Commands
