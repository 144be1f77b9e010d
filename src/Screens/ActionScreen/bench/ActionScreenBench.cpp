// The action screen at 800 x 480 through the program's headless EGL wrapper: its first show
// (creation, tiles, first frame) and its once-a-second refresh of every tile, with the default set
// and with the survey-managing column, over the real settings model and without a board.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "GuiKit/Loop/CGUI.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "Quillet/Quillet.h"
#include "Screens/ActionScreen/ActionScreenRegistration.h"
#include "Screens/ActionScreen/CKP4ActionScreen.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/Integration/tests/BenchSettingsModel.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyManager.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// The settings model with the catalogue over a temporary data folder, for one benchmark run, and
// the survey manager the program always has while a screen shows (its delay timer is the tiles').
class BenchSettings : public BenchSettingsModel {
 public:
  BenchSettings() : BenchSettingsModel("action") { ActionScreen::SetActionModelStorage(&models_); }
  ~BenchSettings() { ActionScreen::SetActionModelStorage(nullptr); }

 private:
  ModelStorage models_{nullptr};
  SURVEY::SurveyManager survey_;
};

ActionScreen::CKP4ActionScreen* Show(ScreenWorld& world) {
  world.Manager().SwitchToScreen(ActionScreen::CKP4ActionScreen::kScreenId, nullptr, 0);
  return dynamic_cast<ActionScreen::CKP4ActionScreen*>(world.Manager().GetCurrentScreen());
}

void FirstShow(benchmark::State& state) {
  if (!ActionScreen::ActionScreenRegistered() || !StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    BenchSettings settings;
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    for (auto _ : state) {
      if (!Show(world)) {
        state.SkipWithError("screen 2 was not shown");
        break;
      }
      CGfxWrap::GetInstance()->Refresh();
      root.Redraw();
      // Away from it and out of the cache, so the next show builds it again.
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      world.Manager().ClearScreenCache();
      state.ResumeTiming();
    }
  }
  StopProgramDrawing();
}
BENCHMARK(FirstShow)->Unit(benchmark::kMillisecond);

// arg 0: the default set; 1: with the survey-managing column.
void OnceASecondRefresh(benchmark::State& state) {
  if (!ActionScreen::ActionScreenRegistered() || !StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    BenchSettings settings;
    if (state.range(0) == 1)
      Settings::SetValueTextById("Stng/ActionScreen/SurveyManagingControlsVisibility", L"on", Settings::kStoreAndMap);
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    ActionScreen::CKP4ActionScreen* screen = Show(world);
    if (screen == nullptr) {
      state.SkipWithError("screen 2 was not shown");
    } else {
      for (auto _ : state) screen->GetRegistry().Refresh();
      state.counters["tiles"] = static_cast<double>(screen->GetRegistry().GetControls().size());
    }
  }
  StopProgramDrawing();
}
BENCHMARK(OnceASecondRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
