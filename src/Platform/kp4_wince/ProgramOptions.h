#pragma once
// The command line of YQ and the program run around WinMain: the program's own factories and
// services installed for the run and removed after it.

#include <chrono>
#include <string>

#include "MyGUI/CMyGUI.h"

class IApplicationStrategy;

namespace AppStartup {

class IAppStartup;

struct ProgramOptions {
  // Negative: no time limit.
  std::chrono::milliseconds exitAfter{-1};
  // The arguments as one text (WinMain does not read it further).
  std::wstring commandLine;
};

// False with a message for an unknown option or a time that is not a number of seconds from 0
// to 86400 (fractions allowed).
bool ParseProgramOptions(int argc, char** argv, ProgramOptions& options, std::string& error);

// What the GUI root asks of the program: the language, the time zone, the running flag, the
// automation host and the display's turn-off.
CMyGUI::Services ProgramGuiServices();

// WinMain with the program's registry factories, the stand-in screens and the GUI root's and
// devices' services in place; the services are removed before it returns.
int RunProgram(const std::wstring& commandLine, IApplicationStrategy* strategy, IAppStartup* startup);

}  // namespace AppStartup
