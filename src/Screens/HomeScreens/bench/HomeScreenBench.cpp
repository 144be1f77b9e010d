// Home's first show (creation, layout, first frame) and a full 800 x 480 redraw through the
// program's headless EGL wrapper with the program's pictures.

#include <benchmark/benchmark.h>

#include "Screens/HomeScreens/CKP4HomeScreen.h"
#include "Screens/HomeScreens/tests/HomeDrawingWorld.h"

namespace {

void HomeFirstShow(benchmark::State& state) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    // The manager's setting reader looks at this flag; with it off, each switch to Home builds the
    // screen again, which is what is measured.
    HomeDrawingWorld::cache = false;
    CGUI root(0, 0, 800, 480, 5);
    HomeDrawingWorld world(&root);
    constexpr int kOther = 208;
    for (auto _ : state) {
      world.Manager().SwitchToScreen(CKP4HomeScreen::kScreenId, nullptr, 0);
      CGfxWrap::GetInstance()->Refresh();
      root.Redraw();
      // Leaving Home is not timed, yet it has to happen so that the next iteration starts from
      // another screen.
      state.PauseTiming();
      world.Manager().SwitchToScreen(kOther, nullptr, 0);
      state.ResumeTiming();
    }
    // The flag is static and would otherwise stay off for the benchmark that runs next.
    HomeDrawingWorld::cache = true;
  }
  // Drawing stops after the inner block has destroyed the world and the root.
  StopProgramDrawing();
}
BENCHMARK(HomeFirstShow)->Unit(benchmark::kMillisecond);

void HomeRedraw(benchmark::State& state) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    CGUI root(0, 0, 800, 480, 5);
    HomeDrawingWorld world(&root);
    // Home is built before the loop, so the timing covers redraws alone.
    world.Manager().SwitchToScreen(CKP4HomeScreen::kScreenId, nullptr, 0);
    for (auto _ : state) {
      CGfxWrap::GetInstance()->Refresh();
      root.Redraw();
    }
  }
  StopProgramDrawing();
}
BENCHMARK(HomeRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
