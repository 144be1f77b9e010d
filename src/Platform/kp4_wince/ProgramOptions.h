#pragma once
// The command line of YQ and the program run around WinMain: the program's own factories and
// services installed for the run and removed after it.

#include <string>

#include "MyGUI/CMyGUI.h"

class IApplicationStrategy;

namespace AppStartup {

class IAppStartup;

// The arguments after the program's name as one text, separated by blanks: the command line
// that WinMain is handed. The program reads none of it: any arguments start it as none do.
std::wstring CommandLineText(int argc, char** argv);

// What the GUI root asks of the program: the language, the time zone, the running flag, the
// automation host and the display's turn-off.
CMyGUI::Services ProgramGuiServices();

// WinMain with the program's registry factories, the stand-in screens and the GUI root's and
// devices' services in place; the services are removed before it returns.
int RunProgram(const std::wstring& commandLine, IApplicationStrategy* strategy, IAppStartup* startup);

}  // namespace AppStartup
