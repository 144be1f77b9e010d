// Frames of labelled points over a tile background on the real back end: libCartavel.so through
// CartavelLibrary, the kit's OpenGL ES 1.1 in headless EGL (Mesa llvmpipe), 800 x 480.

#include "BenchIterations.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/tests/RendererInProgramFolder.h"
#include "MapControl/Render/CxImageHandle.h"
#include "MapControl/Render/GuilianiRender.h"
#include "../tests/PyramidSupport.h"

#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "Utils/OpenGL/OglStateStack.h"

#include <GLES/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Released {
  void operator()(Dll::IObject* object) const { Dll::ReleaseObject(object); }
};
void NoCallback(void*) {}

// The map control's height text of a point, as the program's host makes it: the number in metres.
class HeightText : public Dll::ITString<wchar_t> {
 public:
  explicit HeightText(double value) : text(std::to_wstring(value)) {}
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};
Dll::ITString<wchar_t>* MakeHeightText(const double* value) { return new HeightText(*value); }

struct GlScene {
  // zoom 0 shows the whole square of points, zoom 1 about 1 % of its area; without background no
  // tile database is opened; without labels the points' names stay hidden (the markers' share).
  GlScene(int n, int zoom, bool background, bool labels = true) {
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    if (!gfx->Init()) throw std::runtime_error("headless EGL is not available");
    auto* fonts = new CFntWrapFreeTypeGL(0);
    CFntWrap::SetInstance(fonts);
    fontLoaded = fs::exists(kFont) && fonts->LoadFont(FontResource_t{}, kFont, 12, 0);
    folder = fs::temp_directory_path() / ("cartavel-glbench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    MapControlTest::WritePyramid(folder / "world.sqlitedb");
    stack.SetScreenSize(800, 480);
    library = MapRenderTest::LoadRendererFrom(std::wstring(CARTAVEL_LIBRARY_WPATH));
    render.reset(new MapControl::GuilianiRender(stack));
    core.reset(library->CreateMapControlCore());
    Cartavel::HostRecord host{};
    host.render = render.get();
    host.createImageHandle = &MapControl::CxImageHandle::Create;
    host.createTextObject = MakeHeightText;
    core->GetRenderConfig()->SetHost(host);
    core->GetRenderConfig()->SetViewport({0, 0, 800, 480});
    // The map control lends its icons and cursors before the first frame; small solid pictures
    // stand in for the program's images.
    const std::vector<std::uint8_t> picture = MapControlTest::SolidPng(16, {200, 40, 40});
    for (auto& icon : icons) {
      icon.reset(MapControl::CxImageHandle::Create());
      icon->LoadFromMemory(reinterpret_cast<const char*>(picture.data()), static_cast<int>(picture.size()));
    }
    Cartavel::ResourceRecord resources{};
    resources.rawDataIcon = icons[0].get();
    resources.imageIcon = icons[1].get();
    resources.audioIcon = icons[2].get();
    resources.positionMarker = icons[3].get();
    resources.centerCursor = icons[4].get();
    resources.centerCursorSelected = icons[5].get();
    core->GetRenderConfig()->SetResources(resources);
    core->GetController()->SetHost(nullptr, NoCallback, NoCallback, NoCallback);
    core->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
    Dll::Result r = Dll::Result::Success();
    if (background) core->GetImageStorageManager()->OpenStorage(r, (folder / "world.sqlitedb").wstring().c_str());
    Cartavel::ILayer* layer = core->GetLayersDrawingManager()->GetStandardVectorLayersManager()->AddLayer(Cartavel::ShapeId{});
    layer->SetOuterCoordSystem(r, Cartavel::CoordSystemInfo{1, {}});
    layer->SetVisible(r, true);
    layer->GetAttributes()->SetShowPointNames(labels);
    // Opaque, as the map's layers are styled from their database (a layer's own default is
    // transparent, which would leave every marker and name without a pixel).
    Cartavel::LayerStyle style = layer->GetStyle();
    style.colour = {0x20, 0x40, 0xC0, 0xFF};
    layer->SetStyle(style);
    // The points fill the view: 40 degrees of longitude around (10, 15).
    std::mt19937 random(5);
    std::uniform_real_distribution<double> lat(-2.0, 22.0), lon(-5.0, 35.0);
    for (int i = 0; i < n; ++i) {
      names.push_back(L"P" + std::to_wstring(i));
      Cartavel::MarshalPointData p{{1, lat(random), lon(random), 0}, {}, names.back().c_str(), L'*', L"", 0, 0, 0};
      std::memcpy(p.id.bytes, &i, sizeof i);
      p.id.bytes[15] = 1;
      layer->AddPoint(p);
    }
    core->GetMapViewer()->SetCenter(r, Cartavel::MarshalUnivCoord{1, 10.0, 15.0, 0.0});
    core->GetMapViewer()->SetVisibleWidth(r, (zoom == 0 ? 40.0 : 4.0) / 360.0);
    std::mt19937 again(5);
    for (int i = 0; i < n; ++i) {
      const double y = lat(again), x = lon(again);
      floor.push_back({static_cast<float>((x + 5.0) / 40.0 * 800.0), static_cast<float>((22.0 - y) / 24.0 * 480.0)});
    }
    // The tiles of the view arrive on the loader thread; frames until they stopped coming.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) Frame();
  }
  ~GlScene() {
    core.reset();
    for (auto& icon : icons) icon.reset();  // their textures go while the context lives
    render.reset();
    library.reset();
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
    fs::remove_all(folder);
  }
  // As the map control draws: inside the back end's map frame, which draws the kept pixels of
  // an unchanged frame. A moving scene nudges the view a little each frame, so that no frame
  // equals the one before.
  void Frame() {
    const auto start = std::chrono::steady_clock::now();
    if (moving) {
      Dll::Result r = Dll::Result::Success();
      core->GetMapViewer()->SetCenter(r, Cartavel::MarshalUnivCoord{1, 10.0 + 1e-4 * (frame++ % 2), 15.0, 0.0});
    }
    render->BeginMapFrame({0, 0, 800, 480});
    const Dll::Result result = core->GetController()->DrawFrame();
    if (result.code != 0) throw std::runtime_error(result.message);
    const auto drawn = std::chrono::steady_clock::now();
    const Dll::Result ended = render->EndMapFrame();
    drawing += drawn - start;
    if (ended.code != 0) throw std::runtime_error(ended.message);
    const auto issued = std::chrono::steady_clock::now();
    glFinish();
    issuing += issued - start;
    finishing += std::chrono::steady_clock::now() - issued;
  }
  // The frames' time split: handing the work to GL, and waiting for llvmpipe to finish it; of
  // the first, the renderer's own frame (with the back end writing its calls down).
  std::chrono::steady_clock::duration issuing{}, finishing{}, drawing{};
  // The brute-force floor: every point as one GLES 1.1 point array in one call, no labels.
  void FloorFrame() {
    stack.Begin2D();
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    glPointSize(5.0f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, floor.data());
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(floor.size()));
    stack.End2D();
    glFinish();
  }
  struct Xy {
    float x, y;
  };
  std::vector<Xy> floor;
  bool moving = false;
  int frame = 0;
  fs::path folder;
  bool fontLoaded = false;
  OglStateStack stack;
  std::unique_ptr<MapControl::CartavelLibrary> library;
  std::unique_ptr<MapControl::GuilianiRender, Released> render;
  std::unique_ptr<Cartavel::IMapControlCore, Released> core;
  std::array<std::unique_ptr<Cartavel::IImageHandle, Released>, 6> icons;
  std::list<std::wstring> names;
};

// The frames and the brute-force floor of the same scene in turns (a floor frame after every
// fifth frame, not counted in the benchmark's time), so that both see the same load of the
// machine: their ratio is the figure, since llvmpipe's wall times move with the load. The
// frames' time is split into handing the work to GL and waiting for llvmpipe to finish it.
// `moving` nudges the view every frame (no frame drawn from the kept pixels).
void RunGlFrames(benchmark::State& state, bool moving) {
  GlScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0,
                state.range(3) != 0);
  scene.moving = moving;
  const unsigned reusedBefore = scene.render->ReusedFrames();
  const unsigned copiedBefore = scene.render->CopiedFrames();
  const unsigned leftOutBefore = scene.render->LeftOutImages();
  using Clock = std::chrono::steady_clock;
  scene.issuing = scene.finishing = scene.drawing = Clock::duration{};
  Clock::duration floor{};
  int floorFrames = 0, frames = 0;
  for (auto _ : state) {
    scene.Frame();
    if (++frames % 5 != 0) continue;
    state.PauseTiming();
    const auto start = Clock::now();
    scene.FloorFrame();
    floor += Clock::now() - start;
    ++floorFrames;
    state.ResumeTiming();
  }
  const auto ms = [](Clock::duration d, int count) {
    return std::chrono::duration<double, std::milli>(d).count() / std::max(count, 1);
  };
  const double frame = ms(scene.issuing + scene.finishing, frames);
  state.counters["issue_ms"] = ms(scene.issuing, frames);
  state.counters["core_ms"] = ms(scene.drawing, frames);
  state.counters["finish_ms"] = ms(scene.finishing, frames);
  state.counters["font"] = scene.fontLoaded ? 1 : 0;
  state.counters["floor_ms"] = ms(floor, floorFrames);
  state.counters["of_floor"] = frame / ms(floor, floorFrames);
  state.counters["reused"] = static_cast<double>(scene.render->ReusedFrames() - reusedBefore) / std::max(frames, 1);
  state.counters["left_out"] = static_cast<double>(scene.render->LeftOutImages() - leftOutBefore) / std::max(frames, 1);
  state.counters["copied"] = static_cast<double>(scene.render->CopiedFrames() - copiedBefore) / std::max(frames, 1);
}

void BM_GlFrameLabelledPoints(benchmark::State& state) { RunGlFrames(state, false); }
void BM_GlFrameLabelledPointsMoving(benchmark::State& state) { RunGlFrames(state, true); }
// Building the scene of 100 000 points is what costs in the test command's single unoptimised run
// of each family's first case, not the frame measured: there the scene holds 2 000.
BENCHMARK(BM_GlFrameLabelledPoints)
    ->Apply([](benchmark::internal::Benchmark* b) {
      if (YqBench::IsSmokeRun()) b->Args({2000, 0, 1, 1});
    })
    ->Args({100000, 0, 1, 1})
    ->Args({100000, 1, 1, 1})
    ->Args({100000, 0, 0, 1})
    ->Args({100000, 1, 0, 1})
    ->Args({10000, 0, 1, 1})
    ->Args({100000, 1, 0, 0})
    ->Args({0, 1, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(YqBench::Iterations(50));
BENCHMARK(BM_GlFrameLabelledPointsMoving)
    ->Apply([](benchmark::internal::Benchmark* b) {
      if (YqBench::IsSmokeRun()) b->Args({2000, 1, 0, 1});
    })
    ->Args({100000, 1, 0, 1})
    ->Args({100000, 1, 0, 0})
    ->Args({100000, 0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(YqBench::Iterations(50));

}  // namespace
