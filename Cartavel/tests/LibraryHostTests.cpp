// The host's view: the built library loaded by path, six functions bound by name, a core driven
// through its interfaces only.

#include "Cartavel/Exports.h"
#include "RecordingRender.h"
#include "TileSupport.h"
#include "Utils/Library/Library.h"

#include <stdlib.h>

#include <filesystem>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

struct Host {
  int redraws = 0;
  int starts = 0;
  int stops = 0;
  double clock = 0;
};
void Redraw(void* user) { ++static_cast<Host*>(user)->redraws; }
void Start(void* user) { ++static_cast<Host*>(user)->starts; }
void Stop(void* user) { ++static_cast<Host*>(user)->stops; }

template <class F>
F Bind(void* library, const char* name) {
  void* symbol = dlsym(library, name);
  EXPECT_NE(symbol, nullptr) << name;
  return reinterpret_cast<F>(symbol);
}

// The host's side of a core made through the exports: the recording back end, an 800 x 480
// viewport, the cursor images and, when given, the host's image factory.
struct HostSide {
  CartavelTest::RecordingRender render;
  CartavelTest::FakeImage cursor{32, 16};
  void Attach(Cartavel::IMapControlCore& core, Cartavel::IImageHandle* (*images)() = nullptr) {
    Cartavel::HostRecord hostRecord{};
    hostRecord.render = &render;
    hostRecord.createImageHandle = images;
    core.GetRenderConfig()->SetHost(hostRecord);
    core.GetRenderConfig()->SetViewport({0, 0, 800, 480});
    Cartavel::ResourceRecord resources{};
    resources.centerCursor = &cursor;
    resources.centerCursorSelected = &cursor;
    core.GetRenderConfig()->SetResources(resources);
  }
};

}  // namespace

TEST(LibraryHost, LoadsDrawsPansAndReleases) {
  void* library = dlopen(CARTAVEL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto init = Bind<Cartavel_InitFunction>(library, "Cartavel_Init");
  auto uninit = Bind<Cartavel_UninitFunction>(library, "Cartavel_Uninit");
  auto create = Bind<MapFactory_CreateMapControlCoreFunction>(library, "MapFactory_CreateMapControlCore");
  auto toLocal = Bind<MarshalUnivCoord_ConvertFunction>(library, "MarshalUnivCoord_GetLocalCoord");
  auto toWgs = Bind<MarshalUnivCoord_ConvertFunction>(library, "MarshalUnivCoord_GetWgsCoord");
  auto equal = Bind<MarshalUnivCoord_AreEqualFunction>(library, "MarshalUnivCoord_AreEqual");
  ASSERT_TRUE(init && uninit && create && toLocal && toWgs && equal);

  init();
  init();
  uninit();  // the count is still one: the core may be made
  Cartavel::IMapControlCore* core = create();
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(toLocal({2, 1, 2, 3}).y, 2.0);
  EXPECT_EQ(equal({2, 1, 2, 3}, {2, 1, 2, 4}), 1);

  HostSide side;
  side.Attach(*core);
  CartavelTest::RecordingRender& render = side.render;

  Host host;
  Cartavel::IController* controller = core->GetController();
  ASSERT_EQ(controller->SetHost(&host, Redraw, Start, Stop).code, 0);
  ASSERT_EQ(controller->DrawFrame().code, 0);
  ASSERT_FALSE(render.calls.empty());
  EXPECT_EQ(render.calls[2], "SetColor FFF2EFE9");
  EXPECT_EQ(render.calls[13], "DrawImage 384 232 416 248");

  controller->SetTimerEnabled(true);
  ASSERT_EQ(controller->StartMoveLeft().code, 0);
  ASSERT_EQ(controller->DrawFrame().code, 0);
  EXPECT_EQ(host.starts, 1);
  Cartavel::MarshalUnivCoord before{}, after{};
  core->GetMapViewer()->GetCenter(before);
  ASSERT_EQ(controller->OnTimer().code, 0);
  ASSERT_EQ(controller->StopMotion().code, 0);
  ASSERT_EQ(controller->DrawFrame().code, 0);
  EXPECT_EQ(host.stops, 1);
  core->GetMapViewer()->GetCenter(after);
  EXPECT_EQ(before.kind, 0);  // no layer gives the map a coordinate system yet

  core->Release();
  uninit();
  dlclose(library);
}

// Loaded, used with tiles queued for the loader, released and unloaded, over and over, through
// the program's own loader (the code is unmapped at the last close): a loader thread that outlived
// its core would run unmapped code, and ASan reports what a round leaks.
TEST(LibraryHost, LoadUseAndUnloadInALoopLeavesNoThreadBehind) {
  char pattern[] = "/tmp/cartavel-unload-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path folder(pattern);
  const std::filesystem::path tiles = folder / "tiles.sqlitedb";
  { CartavelTest::TileDatabase(tiles).AddPyramid(3, 1); }
  const std::wstring path = std::filesystem::path(CARTAVEL_LIBRARY_PATH).wstring();
  for (int round = 0; round < 10; ++round) {
    Util::Library library(path);
    auto init = library.GetFunction<Cartavel_InitFunction>(L"Cartavel_Init");
    auto uninit = library.GetFunction<Cartavel_UninitFunction>(L"Cartavel_Uninit");
    auto create = library.GetFunction<MapFactory_CreateMapControlCoreFunction>(L"MapFactory_CreateMapControlCore");
    init();
    Cartavel::IMapControlCore* core = create();
    ASSERT_NE(core, nullptr);
    HostSide side;
    side.Attach(*core, &CartavelTest::NewDecodingImage);
    Host host;
    ASSERT_EQ(core->GetController()->SetHost(&host, Redraw, Start, Stop).code, 0);
    Dll::Result opened = Dll::Result::Success();
    ASSERT_EQ(core->GetImageStorageManager()->OpenStorage(opened, tiles.wstring().c_str()).code, 0) << round;
    for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(core->GetController()->DrawFrame().code, 0);
    core->Release();
    uninit();
  }
  std::filesystem::remove_all(folder);
}
