// The 3D view's frame on Mesa's software renderer at 800 x 480: a full redraw of a terrain of
// 100 352 triangles (lights, outlines, the arrow marker) and one pass of the picking bitmap.
#include <benchmark/benchmark.h>

#include <GLES/gl.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "Screens/SurfaceScreens/SurfaceRenderer.h"

namespace {

// Keeps settings in memory so the engine runs without the program's own. An id that was never set
// reads as empty text, and messages and commits are dropped.
class BenchEnvironment : public ISurfaceEnvironment {
 public:
  std::wstring GetText(const std::string& id) override { return values[id]; }
  void SetText(const std::string& id, const std::wstring& text, bool) override { values[id] = text; }
  void Commit() override {}
  void ShowMessage(const std::string&) override {}
  std::wstring DataFolder() override { return L""; }
  std::map<std::string, std::wstring> values{{"Stng/Surface/BladeSettings/Width", L"3"},
                                             {"Stng/Surface/BladeSettings/Height", L"1"}};
};

// A wavy terrain 224 x 224 quads, in groups of 4 rows so that 16-bit indices suffice.
void AddTerrain(SurfaceModel& model) {
  // 224 * 224 quads of two triangles make the 100 352 triangles.
  constexpr int kQuads = 224, kRowsPerGroup = 4;
  SurfaceObject terrain;
  terrain.type = SurfaceObjectType::Surface;
  for (int row = 0; row < kQuads; row += kRowsPerGroup) {
    SurfaceMeshGroup group;
    const int rows = std::min(kRowsPerGroup, kQuads - row);
    // One vertex row more than quad rows: a group holds 5 * 225 = 1125 vertices, and neighbouring
    // groups repeat the row they share so that no gap opens.
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= kQuads; ++c) {
        const float x = static_cast<float>(c), y = static_cast<float>(row + r);
        group.vertices.insert(group.vertices.end(), {x, y, 3.0f * std::sin(x * 0.1f) * std::cos(y * 0.07f)});
        // As many normals as vertices, so the renderer takes its path with a normal array; they
        // all point straight up, whatever the wave.
        group.normals.insert(group.normals.end(), {0.0f, 0.0f, 1.0f});
      }
    const int stride = kQuads + 1;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < kQuads; ++c) {
        // The quad's corners: for the first one a = 0, b = 1, d = 225 and e = 226, giving the
        // triangles (0, 1, 226) and (0, 226, 225), both counter-clockwise seen from above.
        const auto a = static_cast<uint16_t>(r * stride + c), b = static_cast<uint16_t>(a + 1),
                   d = static_cast<uint16_t>(a + stride), e = static_cast<uint16_t>(d + 1);
        group.indices.insert(group.indices.end(), {a, b, e, a, e, d});
      }
    terrain.groups.push_back(std::move(group));
  }
  SurfacePolyline outline;
  for (int c = 0; c <= kQuads; ++c) outline.coords.insert(outline.coords.end(), {float(c), 0.0f, 0.0f});
  terrain.polylines.push_back(std::move(outline));
  model.objects.push_back(std::move(terrain));
  model.UpdateBounds();
}

// Sets up graphics, engine and renderer in the order they need each other. Without a usable EGL
// the set-up stops early and ready stays false, which both benchmarks check before touching the
// renderer.
struct World {
  World() {
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    ready = gfx->Init();
    if (!ready) return;
    const double origin[3] = {4027894.0, 307045.0, 4919474.0};
    engine.Model().AddPoints(origin, 1);
    engine.ApplySurfaceSettings();
    AddTerrain(engine.Model());
    engine.FitView(false);
    double cursor[4] = {origin[0], origin[1], origin[2], 30.0};
    engine.SetCursorPosition(cursor);
    // The renderer attaches itself to the engine here, so it must exist before the engine is asked
    // for a picking buffer.
    renderer.emplace(engine);
    engine.CreatePickingBuffer(688, 372, nullptr);
  }
  ~World() {
    // The renderer goes first, since its destructor deletes the bitmap through the graphics
    // wrapper and still calls the engine.
    renderer.reset();
    CGfxWrap::DeleteInstance();
  }
  BenchEnvironment environment;
  // Declared after the environment it refers to, so it is built later and destroyed earlier.
  SurfaceEngine engine{environment};
  std::optional<SurfaceRenderer> renderer;
  bool ready = false;
};

// Built at the first call, outside the timed loops, and shared by both benchmarks.
World& TheWorld() {
  static World world;
  return world;
}

void FullRedraw(benchmark::State& state) {
  World& world = TheWorld();
  if (!world.ready) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  for (auto _ : state) {
    glViewport(0, 0, 800, 480);
    world.renderer->BeginFrame();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world.renderer->Draw();
    world.renderer->EndFrame();
    // Waits until GL has finished drawing, so the time covers the rendering and not just the
    // issuing of commands.
    glFinish();
  }
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);

void PickingPass(benchmark::State& state) {
  World& world = TheWorld();
  if (!world.ready) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  for (auto _ : state) {
    // DrawPicking marks the bitmap valid at its end, so each round starts by withdrawing that.
    world.engine.InvalidatePicking();
    world.renderer->DrawPicking();
    // The middle of the 688 x 372 bitmap.
    world.engine.PickAt(344, 186);
  }
}
BENCHMARK(PickingPass)->Unit(benchmark::kMillisecond);

}  // namespace
