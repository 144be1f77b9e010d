// Frames of labelled points over a tile background on the real back end: libCartavel.so through
// CartavelLibrary, the kit's OpenGL ES 1.1 in headless EGL (Mesa llvmpipe), 800 x 480.

#include "MapControl/Render/CartavelLibrary.h"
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

#include <chrono>
#include <list>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Released {
  void operator()(Dll::IObject* object) const { Dll::ReleaseObject(object); }
};
void NoCallback(void*) {}

struct GlScene {
  explicit GlScene(int n) {
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    if (!gfx->Init()) throw std::runtime_error("headless EGL is not available");
    auto* fonts = new CFntWrapFreeTypeGL(0);
    CFntWrap::SetInstance(fonts);
    fontLoaded = fs::exists(kFont) && fonts->LoadFont(0, kFont, 12, 0);
    folder = fs::temp_directory_path() / ("cartavel-glbench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    MapControlTest::WritePyramid(folder / "world.sqlitedb");
    stack.SetScreenSize(800, 480);
    library = std::make_unique<MapControl::CartavelLibrary>(std::wstring(CARTAVEL_LIBRARY_WPATH));
    render.reset(new MapControl::GuilianiRender(stack));
    core.reset(library->CreateMapControlCore());
    Cartavel::HostRecord host{};
    host.render = render.get();
    host.createImageHandle = &MapControl::CxImageHandle::Create;
    core->GetRenderConfig()->SetHost(host);
    core->GetRenderConfig()->SetViewport({0, 0, 800, 480});
    core->GetRenderConfig()->SetResources(Cartavel::ResourceRecord{});
    core->GetController()->SetHost(nullptr, NoCallback, NoCallback, NoCallback);
    core->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
    Dll::Result r = Dll::Result::Success();
    core->GetImageStorageManager()->OpenStorage(r, (folder / "world.sqlitedb").wstring().c_str());
    Cartavel::ILayer* layer = core->GetLayersDrawingManager()->GetStandardVectorLayersManager()->AddLayer(Cartavel::ShapeId{});
    layer->SetOuterCoordSystem(r, Cartavel::CoordSystemInfo{1, {}});
    layer->SetVisible(r, true);
    layer->GetAttributes()->SetShowPointNames(true);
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
    core->GetMapViewer()->SetVisibleWidth(r, 40.0 / 360.0);
    // The tiles of the view arrive on the loader thread; frames until they stopped coming.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) Frame();
  }
  ~GlScene() {
    core.reset();
    render.reset();
    library.reset();
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
    fs::remove_all(folder);
  }
  void Frame() {
    const Dll::Result result = core->GetController()->DrawFrame();
    if (result.code != 0) throw std::runtime_error(result.message);
    glFinish();
  }
  fs::path folder;
  bool fontLoaded = false;
  OglStateStack stack;
  std::unique_ptr<MapControl::CartavelLibrary> library;
  std::unique_ptr<MapControl::GuilianiRender, Released> render;
  std::unique_ptr<Cartavel::IMapControlCore, Released> core;
  std::list<std::wstring> names;
};

void BM_GlFrameLabelledPoints(benchmark::State& state) {
  GlScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Frame();
  state.counters["font"] = scene.fontLoaded ? 1 : 0;
}
BENCHMARK(BM_GlFrameLabelledPoints)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
