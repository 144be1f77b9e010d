// One frame of the tractor field view's drawing on the kit's headless GL context (Mesa's software
// renderer, 800 x 480): a 1 km x 1 km field of 10 m swaths under the grid and two hours of logged
// coverage, in the top view, the driver's and the chase perspective; and one light bar frame.
#include <benchmark/benchmark.h>

#include <GLES/gl.h>

#include <memory>

#include "Guidance/Coverage.h"
#include "Guidance/EngineParameters.h"
#include "Guidance/GuidanceEngine.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "Screens/Bases/GuidanceDrawing/GlGuidanceCanvas.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"
#include "Screens/Bases/GuidanceDrawing/LightBarModel.h"
#include "Utils/OpenGL/GluMatrices.h"

namespace {

// The scene shared by the benchmarks: the kit's context, a planned field and its logged coverage.
// It is filled even when the context fails to start, so each benchmark has to test ok before it
// calls GL.
struct Bench {
  Bench() {
    gfx = std::make_unique<CGfxWrapEGL_OGLES1_1>(nullptr, nullptr);
    ok = gfx->Init();
    parameters.swathWidth = parameters.implementWidth = 10;
    parameters.turnRadius = 6.5f;
    engine.SetBoundaryFromPoints({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // The line runs along x = 5, the middle of the first 10 m swath. It has to be set before the
    // plan that is made from it.
    engine.State().SetABLine(5, 10, 5, 990);
    engine.PlanFromAB();
    engine.RebuildStrips();
    LogTwoHours();
  }
  // Two hours at 10 km/h: twenty 1 km runs side by side, a pose each metre as the fixes come.
  void LogTwoHours() {
    coverage.SetImplement(10, 0);
    for (int run = 0; run < 20; ++run) {
      const double x = 5 + 10 * run;
      // Even runs go from y = 0 to 1000 and odd ones back, at x = 5, 15 and so on up to 195: 20
      // runs of 1001 poses.
      const double dir = run % 2 == 0 ? 1 : -1;
      const double start = run % 2 == 0 ? 0 : 1000;
      for (int m = 0; m <= 1000; ++m) {
        // One toggle at each end of a run, requested before that pose's step, so the turn between
        // runs is not logged as work.
        if (m == 0 || m == 1000) coverage.RequestToggle();
        coverage.Step({x, start + dir * m}, {0, dir});
      }
    }
  }
  // Declared first and so destroyed last: the context outlives the other members.
  std::unique_ptr<CGfxWrapEGL_OGLES1_1> gfx;
  bool ok = false;
  GuidanceField field;
  Guidance::Coverage coverage;
  LocalFrame frame;
  Guidance::EngineParameters parameters;
  // The engine is built from the four members above, so it has to stay declared after them.
  Guidance::GuidanceEngine engine{field, coverage, frame, parameters};
  Guidance::GuidanceColours colours;
};

// Built on the first call, which each benchmark makes before its timed loop, so the setup is not
// measured.
Bench& World() {
  static Bench bench;
  return bench;
}

enum class View { kTop, kDriver, kChase };

void FieldFrame(benchmark::State& state, View mode) {
  Bench& b = World();
  if (!b.ok) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  GuidanceOglState view(4, 44, 742, 376);
  Guidance::GlGuidanceCanvas canvas;
  double y = 100;
  for (auto _ : state) {
    // The vehicle advances 0.5 m a frame. The grid is rebuilt when it is 200 m from the disc's
    // centre, so about one frame in 400 includes a rebuild.
    y += 0.5;
    view.Begin2D();
    // Begin2D leaves the model-view matrix selected, with identity in both matrices for the calls
    // below to multiply onto.
    glMatrixMode(GL_PROJECTION);
    if (mode != View::kTop) {
      const bool chase = mode == View::kChase;
      // The chase eye is 10 m behind the vehicle and 10 m up, the driver's is at the vehicle and 4
      // m up; both look at the ground 11 m ahead.
      const float eyeY = static_cast<float>(chase ? y - 10 : y);
      GluPerspective(50, 742.0f / 376, 0.1f, 100);
      glMatrixMode(GL_MODELVIEW);
      GluLookAt(5, eyeY, chase ? 10.0f : 4.0f, 5, static_cast<float>(y) + 11, 0, 0, 0, -1);
    } else {
      // 98 m by 50 m, close to the viewport's shape of 742 x 376. The vehicle, moved to the origin
      // below, sits a quarter of the way up.
      glOrthof(-49, 49, -12.5f, 37.5f, -100, 100);
      glMatrixMode(GL_MODELVIEW);
      glTranslatef(-5, static_cast<float>(-y), 0);
    }
    Guidance::UpdateGrid(5, static_cast<float>(y), 49);
    Guidance::DrawGrid(true);
    b.engine.UpdateAndDrawField(5.2, y, 0, 0, canvas, b.colours);
    view.End2D();
    // Waits until the frame is really rendered; otherwise the loop could time little more than the
    // queueing of commands.
    glFinish();
  }
  state.counters["coverage_points"] = static_cast<double>(b.coverage.Points().size());
}

void FieldFrameTopView(benchmark::State& state) { FieldFrame(state, View::kTop); }
void FieldFrameDriverView(benchmark::State& state) { FieldFrame(state, View::kDriver); }
void FieldFrameChaseView(benchmark::State& state) { FieldFrame(state, View::kChase); }
BENCHMARK(FieldFrameTopView)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldFrameDriverView)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldFrameChaseView)->Unit(benchmark::kMillisecond);

void LightBarFrame(benchmark::State& state) {
  Bench& b = World();
  if (!b.ok) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  GuidanceOglState bar(80, 0, 640, 40);
  Guidance::LightBarModel model;
  // The same 640 x 40 as the viewport and the projection, so one unit is one pixel.
  model.Build(21, 640, 40);
  int k = 0;
  for (auto _ : state) {
    // Sweeps k from -7 to 7, which keeps the window of three on the bar of 21.
    model.Light(k++ % 15 - 7);
    bar.Begin2D();
    glMatrixMode(GL_PROJECTION);
    glOrthof(0, 640, 0, 40, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, model.Vertices().data());
    glColor4f(0.6f, 0.6f, 0.6f, 1);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(model.AllIndices().size()), GL_UNSIGNED_BYTE,
                   model.AllIndices().data());
    const auto green = Guidance::LightBarModel::IndicesOf(model.Green());
    glColor4f(0, 1, 0, 1);
    // From 4 steps on either side the window holds no central LED and the list is empty.
    if (!green.empty())
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(green.size()), GL_UNSIGNED_BYTE, green.data());
    bar.End2D();
    glFinish();
  }
}
BENCHMARK(LightBarFrame)->Unit(benchmark::kMillisecond);

}  // namespace
