// The calculator drawn through the program's headless EGL wrapper: its first show (built,
// switched to, first frame) and the work of one key (routed, calculated, copied onto the
// controls, and with the frame drawn again).

#include <benchmark/benchmark.h>

#include <functional>

#include "GuiKit/Loop/CGUI.h"
#include "Screens/Calculator/CKP4CalculatorScreen.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"

namespace {

using KP4Calculator::CKP4CalculatorScreen;

void CalculatorFirstShow(benchmark::State& state) {
  InScreenWorld(state, [&state](CGUI& root, ScreenWorld& world) {
    for (auto _ : state) {
      world.Manager().SwitchToScreen(CKP4CalculatorScreen::kScreenId, nullptr, 0);
      DrawWholeFrame(root);
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
  });
}
BENCHMARK(CalculatorFirstShow)->Unit(benchmark::kMillisecond);

// Argument 0: the key's work alone; 1: with the frame drawn again. "=" repeats "x 1.5" on a
// result, so every key calculates, and the display switches between short and long values.
void CalculatorKeyPress(benchmark::State& state) {
  InScreenWorld(state, [&state](CGUI& root, ScreenWorld& world) {
    world.Manager().SwitchToScreen(CKP4CalculatorScreen::kScreenId, nullptr, 0);
    auto* calculator = dynamic_cast<CKP4CalculatorScreen*>(world.Manager().GetCurrentScreen());
    if (!calculator) return state.SkipWithError("the calculator did not open");
    const bool redraw = state.range(0) != 0;
    int presses = 0;
    for (auto _ : state) {
      if (presses++ % 40 == 0) {
        state.PauseTiming();
        for (const wchar_t* key : {L"Clear", L"7", L"x", L"1", L".", L"5", L"="}) calculator->PressKey(key);
        state.ResumeTiming();
      }
      calculator->PressKey(L"=");
      if (redraw) DrawWholeFrame(root);
    }
  });
}
BENCHMARK(CalculatorKeyPress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
