#pragma once
// What the widget set needs of the command layer above it: the report of an exception caught
// where the kit calls into a control (the window's event handler), the guarded run of a
// control's own callback (a timer's tick) and the screen switch a bottom-line button is given.
// The screen manager installs the command layer's sink before it builds the window; until then
// an exception is only logged and a screen switch is no command.

#include <exception>
#include <functional>

#include "GuiKit/Commands/CGUICommand.h"

class ICommandSink {
 public:
  virtual void ReportException(const std::exception& e) = 0;
  // Runs the work; nothing thrown leaves.
  virtual void RunGuarded(const std::function<void()>& work) = 0;
  // A command that switches to the screen with empty arguments and the animation mode.
  virtual CGUICommandPtr MakeScreenSwitch(int screenId, int mode) = 0;

 protected:
  ~ICommandSink() = default;
};

// GUI thread. Not owned; null removes it.
void SetCommandSink(ICommandSink* sink);
ICommandSink* GetCommandSink();

// Through the installed sink, or the log without one.
void ReportControlException(const std::exception& e);
void RunControlGuarded(const std::function<void()>& work);
// Through the installed sink; null without one.
CGUICommandPtr MakeScreenSwitch(int screenId, int mode);
