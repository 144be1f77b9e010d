#pragma once
// The program's collector of recording problems as the application registry holds it: while the
// module lives, the core's media helpers report into the collector and what it gathered is shown
// in the main window's message box (one button). Releasing it uninstalls both.

#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace AppStartup {

KP4AppRegistry::ModulePtr CreateProgramErrorCollector();

}  // namespace AppStartup
