// First show (built, switched to, first frame) of "External Antenna" 256 listing the database
// antennas of the program tree's "antennas.db3" and 100 user antennas, through the program's
// headless EGL wrapper.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AntennaData/UserAntennas.h"
#include "GuiKit/Loop/CGUI.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

namespace fs = std::filesystem;

// Times the switch to screen 256 plus one whole frame. The way back to the home screen is left out
// of the timing, but it is needed so that the next pass shows the list anew.
void ExternalAntennaFirstShow(benchmark::State& state) {
  char pattern[] = "/tmp/yq-antenna-bench-XXXXXX";
  const std::string root = ::mkdtemp(pattern);
  ::setenv("YQ_DATA_DIR", (root + "/data").c_str(), 1);
  ::setenv("YQ_PROGRAM_DIR", PROGRAM_TREE, 1);
  // The variables are set before this reload and the antennas are written after it, so that their
  // files go to the temporary data folder.
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  for (int n = 0; n < 100; ++n) {
    UserAntenna antenna(L"USER_ANTENNA_" + std::to_wstring(n));
    antenna.Name = L"Bench Antenna " + std::to_wstring(n);
    UserAntennas::Write(antenna);
  }
  if (StartProgramDrawing()) {
    CGUI gui(0, 0, 800, 480, 5);
    ScreenWorld world(&gui);
    world.animation = false;
    world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
    for (auto _ : state) {
      world.Manager().SwitchToScreen(256, nullptr, 0);
      DrawWholeFrame(gui);
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
    StopProgramDrawing();
  } else {
    state.SkipWithError("headless EGL is not available");
  }
  // Reached after a skipped run too. The variables are removed before the reload, so that later
  // code in the process does not keep paths into the deleted folder.
  for (const char* name : {"YQ_DATA_DIR", "YQ_PROGRAM_DIR"}) ::unsetenv(name);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  fs::remove_all(root);
}
BENCHMARK(ExternalAntennaFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
