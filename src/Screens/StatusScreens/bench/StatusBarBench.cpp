// The status bar's once-a-second work at 800 x 480 through the program's headless EGL wrapper,
// over the real settings model: one update pass of the ten buttons with nothing changed, every
// button laid out again with the frame's redraw, and the satellites pop-up's refresh with 60
// satellites; the battery screen's frame with its graph of 5000 records (all thirteen quantities,
// one or all four value kinds) against the same frame with an empty history.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Quillet/Quillet.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Screens/StatusScreens/CKP4StatusBar.h"
#include "Screens/StatusScreens/CKP4StatusBarGPSScreen.h"
#include "Screens/StatusScreens/KP4PowerStatisticScreen.h"
#include "Screens/StatusScreens/PowerStatQuantities.h"
#include "Screens/StatusScreens/StatisticGraph.h"
#include "Screens/StatusScreens/SatelliteListEpoch.h"
#include "Screens/StatusScreens/tests/TestStatusDevices.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

bool SatellitesScreenRegistered();

namespace {

// The settings model with the catalogue over a temporary data folder, and the bar's devices.
class BarWorld {
 public:
  BarWorld() {
    char pattern[] = "/tmp/yq-status-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (folder_ + "/device").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (folder_ + "/data").c_str(), 1);
    std::filesystem::create_directories(folder_ + "/data");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &tasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    SetStatusBarDevices(&devices);
    // Connected without a receiver port: the satellites button shows "--" and does not blink,
    // so an unchanged state really changes nothing.
    devices.state.SetGnssBoardState(SystemState::kGnssBoardConnected);
  }
  ~BarWorld() {
    SetStatusBarDevices(nullptr);
    Settings::CloseSettingsModel();
    std::filesystem::remove_all(folder_);
  }
  BarWorld(const BarWorld&) = delete;
  BarWorld& operator=(const BarWorld&) = delete;

  TestStatusDevices devices;

 private:
  std::string folder_;
  Util::CommandHandler tasks_{Util::kQuickTasksHandlerName, Util::kQuickTasksLimit};
};

// The drawing, the settings, the screen world with its bar and Home shown; `body` measures.
void WithBar(benchmark::State& state, const std::function<void(CGUI&, ScreenWorld&, CKP4StatusBar&)>& body) {
  if (!SatellitesScreenRegistered() || !StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    BarWorld settings;
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    auto* bar = new CKP4StatusBar(CKP4StatusBar::MainWindowEntries(), &world.Window(), 0, 0, 800, 56);
    world.Window().SetStatusBar(bar);
    bar->ApplyStyle(DefaultStyle());
    world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
    // Two passes settle the labels and the looks.
    bar->UpdateButtons();
    bar->UpdateButtons();
    DrawWholeFrame(root);
    body(root, world, *bar);
  }
  StopProgramDrawing();
}

void UpdateButtonsUnchanged(benchmark::State& state) {
  WithBar(state, [&state](CGUI&, ScreenWorld&, CKP4StatusBar& bar) {
    for (auto _ : state) bar.UpdateButtons();
  });
}
BENCHMARK(UpdateButtonsUnchanged)->Unit(benchmark::kMicrosecond);

// Every button laid out and invalidated again, then the frame drawn.
void EveryButtonChangedAndRedrawn(benchmark::State& state) {
  WithBar(state, [&state](CGUI& root, ScreenWorld&, CKP4StatusBar& bar) {
    for (auto _ : state) {
      bar.RefreshAllButtons();
      DrawWholeFrame(root);
    }
  });
}
BENCHMARK(EveryButtonChangedAndRedrawn)->Unit(benchmark::kMicrosecond);

// 372 fills its table anew from an epoch of 60 satellites (the once-a-second refresh).
void SatellitesRefresh(benchmark::State& state) {
  WithBar(state, [&state](CGUI&, ScreenWorld& world, CKP4StatusBar&) {
    world.Manager().SwitchToScreen(CKP4StatusBarGPSScreen::kScreenId, nullptr, 0);
    auto* screen = dynamic_cast<CKP4StatusBarGPSScreen*>(world.Manager().GetCurrentScreen());
    if (!screen) {
      state.SkipWithError("screen 372 was not shown");
      return;
    }
    const boost::intrusive_ptr<WQRM::IEpoch> epoch = SatelliteListEpoch::MakeSample(static_cast<int>(state.range(0)));
    for (auto _ : state) screen->UpdateSatellites(epoch);
    state.counters["rows"] = screen->GetModel().GetNumberOfRows();
  });
}
BENCHMARK(SatellitesRefresh)->Arg(60)->Unit(benchmark::kMicrosecond);

// 227's whole frame drawn with range(0) records in the history, every quantity shown in the
// first range(1) value kinds (1: the instant values, 4: all): the graph's share is the difference
// to the run with none.
void BatteryGraphFrame(benchmark::State& state) {
  WithBar(state, [&state](CGUI& root, ScreenWorld& world, CKP4StatusBar&) {
    for (const PowerStat::Quantity& quantity : PowerStat::Quantities())
      Settings::SetValueTextById(quantity.setting, Settings::BoolToValueText(true), 0);
    for (int kind = 0; kind < 4; ++kind)
      Settings::SetValueTextById(PowerStat::kKindSettings[kind], Settings::BoolToValueText(kind < state.range(1)), 0);
    CPowerStatistics& history = GetStatusBarDevices().GetSystemState()->GetPowerHistory();
    history.Clear();
    PowerStatRecord record;
    for (int i = 0; i < state.range(0); ++i) {
      for (std::size_t q = 0; q < record.values.size(); ++q) {
        const double v = 5.0 + static_cast<double>((i + static_cast<int>(q) * 37) % 100) / 20.0;
        record.values[q] = {v, v - 0.2, v + 0.2, v};
      }
      history.Add(record);
    }
    world.Manager().SwitchToScreen(KP4PowerStatisticScreen::kScreenId, nullptr, 0);
    auto* screen = dynamic_cast<KP4PowerStatisticScreen*>(world.Manager().GetCurrentScreen());
    if (!screen || !screen->GetGraph()) {
      state.SkipWithError("screen 227 was not shown");
      return;
    }
    DrawWholeFrame(root);
    for (auto _ : state) {
      screen->GetGraph()->InvalidateArea();
      DrawWholeFrame(root);
    }
    state.counters["dots"] = screen->GetGraph()->GetLastPointCount();
    history.Clear();
  });
}
BENCHMARK(BatteryGraphFrame)->Args({0, 4})->Args({5000, 1})->Args({5000, 4})->Unit(benchmark::kMillisecond);

}  // namespace
