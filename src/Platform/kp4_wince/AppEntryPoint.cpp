// The entry of the process YQ. Its arguments are handed on as the command line and read by
// nothing. A run ends by the exit key, the window's close button, SIGTERM or SIGINT (code 0 after
// the normal tear-down); a timed run is ended from outside by SIGTERM (scripts/run.sh does so).

#include <memory>
#include <string>

#include "Platform/kp4_wince/AppStartup_Linux.h"
#include "Platform/kp4_wince/AppStrategyQX.h"
#include "Platform/kp4_wince/ExitRequests.h"
#include "Platform/kp4_wince/ProgramScreenHooks.h"
#include "Platform/kp4_wince/ProgramOptions.h"
#include "Utils/Diagnostics/CrashHandler.h"
#include "Utils/Logging/Log.h"

int main(int argc, char** argv) {
  // A processor fault writes the crash report and ends the process.
  Util::InstallCrashHandler();
  AppStartup::InstallProgramScreenHooks();
  int result = 0;
  {
    AppStartup::ExitRequests exitRequests;
    exitRequests.InstallSignalHandlers();
    auto startup = std::make_unique<AppStartup::AppStartup_Linux>();
    auto strategy = std::make_unique<AppStrategyQX>();
    std::wstring commandLine = AppStartup::CommandLineText(argc, argv);
    result = AppStartup::RunProgram(commandLine, strategy.get(), startup.get());
    commandLine.clear();
    strategy.reset();
    startup.reset();
  }
  Util::Log("AppEntryPoint completed");
  return result;
}
