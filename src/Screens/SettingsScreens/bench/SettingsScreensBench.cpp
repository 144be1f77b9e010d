// First show (built, switched to, first frame) of the setup menu 249 and of "Recall Settings"
// 309 listing 200 settings files, through the program's headless EGL wrapper.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GuiKit/Loop/CGUI.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

namespace fs = std::filesystem;

// Times one switch to the screen plus its first whole frame; the way back to the home screen is
// left out of the timing. Without headless EGL the run is marked as skipped and nothing is drawn.
void FirstShow(benchmark::State& state, int screenId) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    // The inner block destroys the world and then the root before StopProgramDrawing ends the
    // drawing they were made under.
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
    for (auto _ : state) {
      world.Manager().SwitchToScreen(screenId, nullptr, 0);
      DrawWholeFrame(root);
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
  }
  StopProgramDrawing();
}

void SetupMenuFirstShow(benchmark::State& state) { FirstShow(state, 249); }
BENCHMARK(SetupMenuFirstShow)->Unit(benchmark::kMillisecond);

void RecallSettingsFirstShowWith200Files(benchmark::State& state) {
  char pattern[] = "/tmp/yq-settings-bench-XXXXXX";
  const std::string root = ::mkdtemp(pattern);
  ::setenv("YQ_DATA_DIR", (root + "/data").c_str(), 1);
  // The folder roots and program paths are read again after YQ_DATA_DIR is set, so that the files
  // written below lie where the screen looks for them.
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  fs::create_directories(root + "/data/Settings");
  for (int i = 0; i < 200; ++i)
    std::ofstream(root + "/data/Settings/Field " + std::to_string(i) + ".ini") << "[FN]\n[Common]\n";
  FirstShow(state, 309);
  ::unsetenv("YQ_DATA_DIR");
  // Read again once the variable is gone, or later benchmarks would keep paths into the folder
  // removed below.
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  fs::remove_all(root);
}
BENCHMARK(RecallSettingsFirstShowWith200Files)->Unit(benchmark::kMillisecond);

}  // namespace
