// A Begin2D/End2D pair on a headless OpenGL ES 1.1 context, once the state pools have grown.

#include <benchmark/benchmark.h>

#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "Utils/OpenGL/OglStateStack.h"

namespace {

void BM_Begin2DEnd2DPair(benchmark::State& state) {
  CGfxWrapEGL_OGLES1_1 gfx(nullptr, nullptr);
  if (!gfx.Init()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  OglStateStack stack;
  stack.SetScreenSize(800, 480);
  for (auto _ : state) {
    stack.Begin2D();
    stack.End2D();
  }
}
BENCHMARK(BM_Begin2DEnd2DPair);

}  // namespace
