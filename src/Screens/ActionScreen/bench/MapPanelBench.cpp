// One frame of the map panel's trace on Mesa's software renderer through the program's EGL
// wrapper: 2000 kept points (the limit) turned into squares and drawn in two GL calls.

#include <benchmark/benchmark.h>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Screens/ActionScreen/Map/BaseASMapControl.h"
#include "Screens/ActionScreen/Map/TracePointLimits.h"
#include "Screens/ActionScreen/Map/TraceVertexBatch.h"
#include "Utils/OpenGL/OglStateStack.h"

namespace {

void BM_TraceFrameOfTheLimit(benchmark::State& state) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  const ActionScreen::MapAreaGeometry area{0, 0, 382, 381, 208, 68};
  ActionScreen::TraceVertexBatch batch;
  for (auto _ : state) {
    batch.Clear();
    for (int i = 0; i < ActionScreen::kTracePointLimit; ++i)
      batch.AddPointMarker(20 + (i * 7) % 340, 20 + (i * 13) % 340, 1 + i % 6, area);
    OglStateStack::Scope scope(&ActionScreen::MapGlStack());
    batch.Flush();
  }
  glFinish();
  StopProgramDrawing();
}
BENCHMARK(BM_TraceFrameOfTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace
