// The secondary action screen's 500 ms refresh through the program's headless EGL wrapper: the
// point survey's and the stake-out's nine cells re-read (the GUI thread's work; no board).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Holders/SimpleActionModelNt.h"
#include "Screens/ActionScreen/SecondaryScreen/SimpleActionScreenNt.h"
#include "Screens/Integration/tests/BenchSettingsModel.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyManager.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

class BenchSettings : public BenchSettingsModel {
 public:
  BenchSettings() : BenchSettingsModel("secondary") {}
};

// arg: the survey type (1 point, 7 stake-out in its coordinate view).
void HalfSecondRefresh(benchmark::State& state) {
  BenchSettings settings;
  SURVEY::SurveyManager survey{SURVEY::SurveyManager::Parts{}};
  survey.CreateSurveyAction(static_cast<int>(state.range(0)));
  InScreenWorld(state, [&](CGUI&, ScreenWorld& world) {
    SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::SimpleActionModelNt>(GetScreenModelPool())->SetStakeOutMode(0);
    world.Manager().SwitchToScreen(ActionScreen::SimpleActionScreenNt::kScreenId, nullptr, 0);
    auto* screen = dynamic_cast<ActionScreen::SimpleActionScreenNt*>(world.Manager().GetCurrentScreen());
    if (screen == nullptr) return state.SkipWithError("screen 354 was not shown");
    for (auto _ : state) screen->DoAnimate(1);
    world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
  });
}
BENCHMARK(HalfSecondRefresh)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
