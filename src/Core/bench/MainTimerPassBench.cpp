// One pass of every main-timer entry (the GNSS, communication and main controllers' tasks) over
// the real settings model with the catalogue; devices are absent, so each task costs its gate
// reads and its early answers.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Core/Controllers/GnssControllers.h"
#include "Core/Controllers/MainController.h"
#include "Core/tests/ControllerFakes.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

void MainTimerPass(benchmark::State& state) {
  char pattern[] = "/tmp/yq-core-bench-XXXXXX";
  const std::string root = ::mkdtemp(pattern);
  ::setenv("YQ_DEVICE_ROOT", (root + "/device").c_str(), 1);
  ::setenv("YQ_DATA_DIR", (root + "/data").c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  Settings::SetupSettingsModel(
      &quickTasks, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  {
    MainController main;
    GnssControllers gnss;
    CoreTest::RecordingTimers mainTimer;
    CoreTest::RecordingTimers lazyTimer;
    gnss.Run(mainTimer);
    main.RegisterTasks(mainTimer, lazyTimer);
    for (auto _ : state)
      for (const auto& entry : mainTimer.entries) entry.callback.callback();
    state.counters["entries"] = static_cast<double>(mainTimer.entries.size());
  }
  Settings::CloseSettingsModel();
  std::filesystem::remove_all(root);
}
BENCHMARK(MainTimerPass)->Unit(benchmark::kMicrosecond);

}  // namespace
