#pragma once
// The program's main function: one instance only, the Application started, the window and the
// kit's wrappers made, the GUI root created and run until the exit command, then everything
// taken down in a fixed order with a log line before and after each step.
//
// Exit codes: 0 after a normal run and when another instance runs; 1 when the start-up failed
// (the Application's start-up returned false or threw) or the GUI ended by an exception.

#include <string>

class IApplicationStrategy;

namespace AppStartup {

class IAppStartup;

int WinMain(const std::wstring& commandLine, IApplicationStrategy* strategy, IAppStartup* startup);

}  // namespace AppStartup
