// The entry of the process YQ.
//
//   YQ [--exit-after SECONDS]
//
// --exit-after ends the program after the given time as its exit command does (code 0 after the
// normal tear-down); SIGTERM and SIGINT do the same at once.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "Platform/kp4_wince/AppStartup_Linux.h"
#include "Platform/kp4_wince/AppStrategyQX.h"
#include "Platform/kp4_wince/ExitRequests.h"
#include "Platform/kp4_wince/ProgramScreenHooks.h"
#include "Platform/kp4_wince/ProgramOptions.h"
#include "Utils/Diagnostics/CrashHandler.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

int main(int argc, char** argv) {
  AppStartup::ProgramOptions options;
  std::string error;
  if (!AppStartup::ParseProgramOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "YQ: %s\nusage: YQ [--exit-after SECONDS]\n", error.c_str());
    return 2;
  }
  // A processor fault writes the crash report and ends the process.
  Util::InstallCrashHandler();
  AppStartup::InstallProgramScreenHooks();
  int result = 0;
  {
    AppStartup::ExitRequests exitRequests(options.exitAfter);
    exitRequests.InstallSignalHandlers();
    auto startup = std::make_unique<AppStartup::AppStartup_Linux>();
    auto strategy = std::make_unique<AppStrategyQX>();
    result = AppStartup::RunProgram(options.commandLine, strategy.get(), startup.get());
    strategy.reset();
    startup.reset();
  }
  Util::Log("AppEntryPoint completed");
  return result;
}
