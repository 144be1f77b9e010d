// Frame time of a full 800 x 480 redraw of a built settings screen in the main window with the
// bottom line, and of one slide step, through the program's headless EGL wrapper.

#include <benchmark/benchmark.h>

#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Timers/IKitClock.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"

namespace {

void SettingsScreenRedraw(benchmark::State& state) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    world.Manager().SwitchToScreen(kWalkSettingsId, nullptr, 0);
    for (auto _ : state) {
      CGfxWrap::GetInstance()->Refresh();
      root.Redraw();
    }
  }
  StopProgramDrawing();
}
BENCHMARK(SettingsScreenRedraw)->Unit(benchmark::kMillisecond);

// One tick of a forward slide between two built screens (bitmaps moved, frame drawn); the slide
// is restarted whenever it ends.
void SlideStep(benchmark::State& state) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    ManualKitClock clock;
    CGUITimer::Instance().SetClock(&clock);
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
    world.animation = true;
    int next = kWalkSettingsId;
    for (auto _ : state) {
      if (!world.Manager().IsSwitching()) {
        state.PauseTiming();
        world.Manager().SwitchToScreen(next, nullptr, 1);
        next = next == kWalkSettingsId ? kWalkHomeId : kWalkSettingsId;
        state.ResumeTiming();
      }
      world.Manager().AnimationStep(1.0f);
      CGfxWrap::GetInstance()->Refresh();
      root.Redraw();
    }
    CGUITimer::Instance().SetClock(nullptr);
  }
  StopProgramDrawing();
}
BENCHMARK(SlideStep)->Unit(benchmark::kMillisecond);

}  // namespace
