// One frame of the vessel guidance view on Mesa's software renderer at 800 x 480: the frame's
// step and the whole drawing of a task of 100 curves of 1000 vertices each with a full recorded
// path ring (3000 points), north-up at a zoom that shows all of it, in wide and in thin mode.
#include <benchmark/benchmark.h>

#include <GLES/gl.h>

#include <cmath>

#include "Guidance/EngineParameters.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"

namespace {

void FillLargeTask(HydroGuidance::GuidanceState& state) {
  HydroGuidance::InitDisplayDefaults(state.settings);
  state.ResetState();
  state.task.Clear();
  for (int c = 0; c < 100; ++c) {
    HydroGuidance::Curve curve;
    curve.points.reserve(1000);
    for (int v = 0; v < 1000; ++v) {
      const float x = static_cast<float>(v) * 0.5f - 250.0f;
      curve.points.push_back({x, static_cast<float>(c) * 5.0f - 250.0f + 2.0f * std::sin(x * 0.05f), 0});
    }
    if (c % 10 == 0)
      state.task.AddBorder(curve);
    else if (c % 10 == 1)
      state.task.AddPipe(curve);
    else
      state.task.AddTrack(curve);
  }
  state.path = HydroGuidance::RecordedPath();
  for (int i = 0; i < 4000; ++i) {
    HydroGuidance::PathPoint point;
    const float a = static_cast<float>(i) * 0.01f;
    point.position = {200.0f * std::cos(a) * (1 + 0.0001f * i), 200.0f * std::sin(a), 0};
    point.solutionType = 4;
    state.path.Append(point, 0.1f);
  }
  state.task.display.pathRebuild = true;
  state.UpdateRecordedPathStrip();
  state.settings.orientationType = true;
  state.autoScale = false;
  state.Recalculate();
}

struct World {
  World() {
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    ready = gfx->Init();
    if (!ready) return;
    Guidance::SetSimulatorOn(true);
    FillLargeTask(HydroGuidanceScreens::HydroSession::Instance().State());
    field = new CKP4HGFieldControl(nullptr, 672, 416, 0, 0, NO_HANDLE);
    field->UpdateLayout();
  }
  ~World() {
    delete field;
    CGfxWrap::DeleteInstance();
  }
  CKP4HGFieldControl* field = nullptr;
  bool ready = false;
};

World& TheWorld() {
  static World world;
  return world;
}

void Frame(benchmark::State& state, float zoom) {
  World& world = TheWorld();
  if (!world.ready) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  world.field->SetZoom(zoom);
  for (auto _ : state) {
    glViewport(0, 0, 800, 480);
    glClear(GL_COLOR_BUFFER_BIT);
    world.field->DoDraw();
    glFinish();
  }
}

// The whole task in view (thin mode below zoom 1.4) and a close-up in bands.
void HydroFrameOfALargeTaskThin(benchmark::State& state) { Frame(state, 0.15f); }
void HydroFrameOfALargeTaskBands(benchmark::State& state) { Frame(state, 2.0f); }
BENCHMARK(HydroFrameOfALargeTaskThin)->Unit(benchmark::kMillisecond);
BENCHMARK(HydroFrameOfALargeTaskBands)->Unit(benchmark::kMillisecond);

}  // namespace
