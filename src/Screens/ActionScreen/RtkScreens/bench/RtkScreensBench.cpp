// The once-a-second refresh of the RTK engine screens through the program's headless EGL wrapper:
// six engine records shown on 236 and written into the table of 235 (the GUI thread's work; no
// board, so the correction age reads "No Data").

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "Quillet/Quillet.h"
#include "Screens/ActionScreen/RtkScreens/CKP4RTKEnginesScreen.h"
#include "Screens/ActionScreen/RtkScreens/KezCssScreen.h"
#include "Screens/ActionScreen/RtkScreens/RtkScreensRegistration.h"
#include "Screens/Integration/tests/BenchSettingsModel.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// Must be built before the screen world and outlive it: the constructor installs a finder that
// yields no receiver, so the screens are made and refreshed without a board, and the destructor
// takes that finder out again after the run.
class BenchSettings : public BenchSettingsModel {
 public:
  BenchSettings() : BenchSettingsModel("rtk") { ActionScreen::SetRtkReceiverFinder([] { return nullptr; }); }
  ~BenchSettings() { ActionScreen::SetRtkReceiverFinder(nullptr); }
};

// The round shifts the values so that successive refreshes get different contents. Round 1, engine
// 5 gives solution kind 2, 8 + 6 % 5 = 9 satellites, weight 51, bar 46 and accuracy 0.06. The
// bytes not written here, those of the esr at offset 6 included, stay zero.
std::vector<WQRM::RtkEngineRecord> SixRecords(int round) {
  std::vector<WQRM::RtkEngineRecord> records(6);
  for (int engine = 0; engine < 6; ++engine) {
    WQRM::RtkEngineRecord& bytes = records[engine];
    bytes[0] = 1;
    bytes[1] = static_cast<char>(engine % 3);
    bytes[2] = static_cast<char>(8 + (round + engine) % 5);
    bytes[3] = 6;
    const std::int32_t weight = 10 * engine + round % 7;
    const float bar = 40.0f + static_cast<float>((round + engine) % 50), accuracy = 0.01f * static_cast<float>(engine + 1);
    // Offsets 10, 14 and 18 are not multiples of four, so the values are copied bytewise instead
    // of being stored through a typed pointer.
    std::memcpy(bytes.data() + 10, &weight, 4);
    std::memcpy(bytes.data() + 14, &bar, 4);
    std::memcpy(bytes.data() + 18, &accuracy, 4);
  }
  return records;
}

void EnginesRefresh(benchmark::State& state) {
  BenchSettings settings;
  if (!ActionScreen::RtkScreensRegistered()) return state.SkipWithError("not registered");
  InScreenWorld(state, [&](CGUI& root, ScreenWorld& world) {
    world.Manager().SwitchToScreen(ActionScreen::CKP4RTKEnginesScreen::kScreenId, nullptr, 0);
    auto* screen = dynamic_cast<ActionScreen::CKP4RTKEnginesScreen*>(world.Manager().GetCurrentScreen());
    if (screen == nullptr) return state.SkipWithError("screen 236 was not shown");
    int round = 0;
    // Building the six records falls inside the timed loop, so its cost is part of the reported
    // time.
    for (auto _ : state) screen->UpdateEngines(SixRecords(++round));
  });
}
BENCHMARK(EnginesRefresh)->Unit(benchmark::kMicrosecond);

void TableRefresh(benchmark::State& state) {
  BenchSettings settings;
  if (!ActionScreen::RtkScreensRegistered()) return state.SkipWithError("not registered");
  InScreenWorld(state, [&](CGUI& root, ScreenWorld& world) {
    world.Manager().SwitchToScreen(ActionScreen::KezCssScreen::kScreenId, nullptr, 0);
    auto* screen = dynamic_cast<ActionScreen::KezCssScreen*>(world.Manager().GetCurrentScreen());
    if (screen == nullptr) return state.SkipWithError("screen 235 was not shown");
    std::vector<WQRM::RtkFlagCounters> counters(6);
    int round = 0;
    for (auto _ : state) {
      ++round;
      // One counter per engine changes each round, the one shown in the table's last row; the
      // other three keep their values, yet their cells are still handed over for filling.
      for (auto& counter : counters) counter.lPlusYPlus = round;
      screen->FillEngineRows(SixRecords(round));
      screen->FillFlagRows(counters);
    }
  });
}
BENCHMARK(TableRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
