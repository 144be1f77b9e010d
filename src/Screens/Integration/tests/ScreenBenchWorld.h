#pragma once
// The screen benchmarks' common frame: the program's headless drawing with the screen world and
// Home shown, and one whole frame drawn again.

#include <benchmark/benchmark.h>

#include <functional>

#include "GuiKit/Loop/CGUI.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"

// `body` runs the measured loop; without headless EGL the benchmark is skipped.
inline void InScreenWorld(benchmark::State& state, const std::function<void(CGUI&, ScreenWorld&)>& body) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
    body(root, world);
  }
  StopProgramDrawing();
}

inline void DrawWholeFrame(CGUI& root) {
  CGfxWrap::GetInstance()->Refresh();
  root.Redraw();
}
