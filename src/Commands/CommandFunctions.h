#pragma once
// Running commands now, follow-ups, and the report of an exception caught at the GUI thread's
// borders (commands, key handlers, kit timer callbacks).

#include <exception>
#include <functional>

#include "Commands/ScreenServices.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace Commands {

// Runs the command now: a BasicCommand through its Do (guard and report), any other kit command
// through its own Do. Follow-ups do not run. The command must not be null.
void ExecuteCommand(const CGUICommandPtr& command);
void CallCommandDo(const CGUICommandPtr& command);

// Adds the command to the target's follow-ups, to run each time the target runs from the queue.
void AddFollowUpCommand(CGUICommand& target, const CGUICommandPtr& command);
// The same, only when there is a command.
void AddFollowUpCommandIfAny(CGUICommand& target, const CGUICommandPtr& command);

// The switch to the message screen that reports the exception: caption "Unhandled exception",
// the message "<type name>: <what>", "Switch to Home Screen" (to Home) and "Close Application"
// (the exit command), back flag set; texts translated in "No name group".
CGUICommandPtr MakeUnhandledExceptionCommand(const std::exception& e);
// Dumps the thread statistics with the reason and posts the message-screen switch; it shows
// after the kit's current pass.
void ReportUnhandledException(const std::exception& e);
void ReportUnknownException();

// Runs the work at a border of the GUI thread: a std::exception is dumped with the thread
// statistics ("Unhandled exception: " and its text) and reported, anything else is reported as
// unknown; nothing leaves.
void RunGuarded(const std::function<void()>& work);

}  // namespace Commands
