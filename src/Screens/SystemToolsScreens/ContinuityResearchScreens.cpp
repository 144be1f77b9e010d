/*
 * Drives one benchmark in two ways: the thread screen takes its samples in a closed loop, the
 * timer screen takes one per timer callback, and both call FinishRun once IsTimeUp reports the
 * end.
 */
#include "Screens/SystemToolsScreens/ContinuityResearchScreens.h"

#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

using namespace SystemToolsScreens;

namespace {

[[maybe_unused]] const bool registered[] = {
    RegisterScreen(ContinuityThreadResearchScreen::kScreenId, L"Continuity Thread Research",
                   &CreateScreen<ContinuityThreadResearchScreen>, ScreenStyles::kSettings, 1),
    RegisterScreen(ContinuityTimerResearchScreen::kScreenId, L"Continuity Timer Research",
                   &CreateScreen<ContinuityTimerResearchScreen>, ScreenStyles::kSettings, 1),
};

}  // namespace

void ContinuityThreadResearchScreen::RunBenchmark() {
  // Holds the GUI thread for the whole run: that is what is measured.
  while (!IsTimeUp()) TakeSample();
  FinishRun();
}

ContinuityTimerResearchScreen::ContinuityTimerResearchScreen(const ScreenCreateArgs& args)
    : BaseBenchmarkScreen(args) {
  SetCacheable(true);
}

ContinuityTimerResearchScreen::~ContinuityTimerResearchScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

// Returns at once; the sampling itself goes on in DoAnimate.
void ContinuityTimerResearchScreen::RunBenchmark() { CGUITimer::Instance().AddAnimationCallback(this, kSampleMs); }

void ContinuityTimerResearchScreen::DoAnimate(const eC_Value&) {
  // A tick that comes while no run is going takes no sample.
  if (!IsRunning()) return;
  if (IsTimeUp()) {
    // Removed before FinishRun, so that no tick follows a closed run.
    CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
    FinishRun();
    return;
  }
  TakeSample();
}
