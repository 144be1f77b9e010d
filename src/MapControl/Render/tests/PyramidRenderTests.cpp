// The renderer library as the program uses it: libCartavel.so bound by CartavelLibrary, drawing on
// the kit back end into headless EGL, with a tile pyramid generated here as PNG tiles in a
// "*.sqlitedb"; the screen is read back and sampled in the middle of each tile.

#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/tests/RendererInProgramFolder.h"
#include "MapControl/Render/CxImageHandle.h"
#include "MapControl/Render/GuilianiRender.h"
#include "PyramidSupport.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Images/CxImage.h"
#include "Utils/OpenGL/OglStateStack.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using MapControlTest::kMaxLevel;
using MapControlTest::Rgb;
using MapControlTest::SolidPng;
using MapControlTest::TileColour;
using MapControlTest::WritePyramid;

struct PyramidReleased {
  void operator()(Dll::IObject* object) const { Dll::ReleaseObject(object); }
};

void PyramidNoCallback(void*) {}

class PyramidRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    if (!gfx->Init()) GTEST_SKIP() << "headless EGL (surfaceless Mesa) is not available";
    folder = fs::temp_directory_path() / ("cartavel-pyramid-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    WritePyramid(folder / "world.sqlitedb");
    stack.SetScreenSize(800, 480);
    library = MapRenderTest::LoadRendererFrom(std::wstring(CARTAVEL_LIBRARY_WPATH));
    render.reset(new MapControl::GuilianiRender(stack));
    cursor.reset(new MapControl::CxImageHandle());
    const std::vector<std::uint8_t> magenta = SolidPng(8, {255, 0, 255});
    cursor->LoadFromMemory(reinterpret_cast<const char*>(magenta.data()), static_cast<int>(magenta.size()));
    core.reset(library->CreateMapControlCore());
    ASSERT_NE(core, nullptr);
    Cartavel::HostRecord host{};
    host.render = render.get();
    host.createImageHandle = &MapControl::CxImageHandle::Create;
    core->GetRenderConfig()->SetHost(host);
    core->GetRenderConfig()->SetViewport({0, 0, 800, 480});
    Cartavel::ResourceRecord resources{};
    resources.centerCursor = cursor.get();
    resources.centerCursorSelected = cursor.get();
    core->GetRenderConfig()->SetResources(resources);
    core->GetController()->SetHost(nullptr, PyramidNoCallback, PyramidNoCallback, PyramidNoCallback);
    Cartavel::CoordSystemInfo wgs{1, {}};
    core->GetBackgroundQuadRoot()->SetCoordSystem(wgs);
    Dll::Result r = Dll::Result::Success();
    ASSERT_EQ(core->GetImageStorageManager()->OpenStorage(r, (folder / "world.sqlitedb").wstring().c_str()).code, 0)
        << r.message;
  }
  void TearDown() override {
    core.reset();
    cursor.reset();
    render.reset();
    library.reset();
    CGfxWrap::DeleteInstance();
    if (!folder.empty()) fs::remove_all(folder);
  }
  // The normalised Mercator position under a screen pixel.
  std::pair<double, double> MapAt(float x, float y) {
    const float p[2] = {x, y};
    Cartavel::MarshalUnivCoord c{};
    core->GetMapViewer()->ScreenToCoord(c, p);
    const double s = std::sin(c.x * 3.141592653589793 / 180.0);
    return {(c.y + 180.0) / 360.0, 0.5 - std::log((1.0 + s) / (1.0 - s)) / (4.0 * 3.141592653589793)};
  }
  // The finest level whose tiles are shown at most 1.5 times their 256 px.
  int ShownLevel() {
    const double plane = 800.0 / (MapAt(800, 240).first - MapAt(0, 240).first);
    int level = 0;
    while (level < kMaxLevel && plane / std::ldexp(1.0, level) > 384.0) ++level;
    return level;
  }
  Rgb Expected(float x, float y) {
    const auto m = MapAt(x, y);
    const int level = ShownLevel();
    const double n = std::ldexp(1.0, level);
    return TileColour(level, static_cast<int>(m.first * n), static_cast<int>(m.second * n));
  }
  // Frames until every tile of the view has arrived (or two seconds passed).
  void DrawUntilLoaded() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool ok = false;
    while (!ok && std::chrono::steady_clock::now() < end) {
      ASSERT_EQ(core->GetController()->DrawFrame().code, 0);
      glFinish();
      ok = true;
      for (const auto& p : Samples()) ok = ok && Matches(KitScreenshot::ReadPixel(p.first, p.second), Expected(p.first, p.second));
    }
  }
  static bool Matches(const CGUIColor& c, Rgb e) {
    return std::abs(c.r - e.r) <= 3 && std::abs(c.g - e.g) <= 3 && std::abs(c.b - e.b) <= 3;
  }
  // The middle of each screen quarter.
  static std::vector<std::pair<int, int>> Samples() { return {{200, 120}, {600, 120}, {200, 360}, {600, 360}}; }
  void ExpectQuarters() {
    for (const auto& p : Samples()) {
      const CGUIColor c = KitScreenshot::ReadPixel(p.first, p.second);
      const Rgb e = Expected(p.first, p.second);
      EXPECT_TRUE(Matches(c, e)) << p.first << "," << p.second << ": " << int(c.r) << "," << int(c.g) << ","
                                 << int(c.b) << " instead of " << e.r << "," << e.g << "," << e.b;
    }
    const CGUIColor centre = KitScreenshot::ReadPixel(400, 240);
    EXPECT_TRUE(Matches(centre, {255, 0, 255})) << "the cursor";
  }

  fs::path folder;
  OglStateStack stack;
  std::unique_ptr<MapControl::CartavelLibrary> library;
  std::unique_ptr<MapControl::GuilianiRender, PyramidReleased> render;
  std::unique_ptr<MapControl::CxImageHandle, PyramidReleased> cursor;
  std::unique_ptr<Cartavel::IMapControlCore, PyramidReleased> core;
};

TEST_F(PyramidRenderTest, EachQuarterShowsItsTileAtZoomOneAndAfterAZoomIn) {
  Dll::Result r = Dll::Result::Success();
  Cartavel::MarshalUnivCoord centre{1, 10.0, 15.0, 0.0};
  ASSERT_EQ(core->GetMapViewer()->SetCenter(r, centre).code, 0);
  // The whole plane a little wider than the screen: level 2 tiles of 250 px.
  ASSERT_EQ(core->GetMapViewer()->SetVisibleWidth(r, 0.8).code, 0);
  ASSERT_EQ(ShownLevel(), 2);
  DrawUntilLoaded();
  ExpectQuarters();
  ASSERT_EQ(core->GetMapViewer()->SetVisibleWidth(r, 0.2).code, 0);
  ASSERT_EQ(ShownLevel(), 4);
  DrawUntilLoaded();
  ExpectQuarters();
  if (const char* keep = std::getenv("YQ_TEST_KEEP_DIR")) KitScreenshot::SavePng((fs::path(keep) / "pyramid.png").string());
}

// The coarser levels under the loaded finer tiles are left out of a frame drawn in full, and the
// picture stays the same to the bit: views where the tiles' edges fall between pixels, on them,
// on the screen's border and inside it, over a pyramid with holes in its finer levels, through
// which the coarser tiles show.
TEST_F(PyramidRenderTest, LeavingOutCoveredTilesKeepsEveryPixel) {
  const fs::path holes = folder / "holes.sqlitedb";
  WritePyramid(holes);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(holes.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DELETE FROM images WHERE (zoom = 4 AND (x + 3 * y) % 5 = 1) OR (zoom = 3 AND x = 2)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  Dll::Result r = Dll::Result::Success();
  ASSERT_EQ(core->GetImageStorageManager()->OpenStorage(r, holes.wstring().c_str()).code, 0) << r.message;
  const auto screen = [] {
    glFinish();
    std::vector<std::uint8_t> pixels(800 * 480 * 4);
    glReadPixels(0, 0, 800, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    return pixels;
  };
  const auto frame = [&](bool leaveOut) {
    render->SetLeavesOutCoveredImages(leaveOut);
    render->ForgetMapFrame();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    render->BeginMapFrame({0, 0, 800, 480});
    EXPECT_EQ(core->GetController()->DrawFrame().code, 0);
    EXPECT_EQ(render->EndMapFrame().code, 0);
    return screen();
  };
  struct View {
    double lat, lon, width;
  };
  for (const View& v : {View{10.0, 15.0, 0.8}, View{0.0, 0.0, 1.3}, View{10.0, 15.0, 0.2}, View{33.3, -41.7, 0.13},
                        View{-5.01, 100.003, 0.05}}) {
    ASSERT_EQ(core->GetMapViewer()->SetCenter(r, Cartavel::MarshalUnivCoord{1, v.lat, v.lon, 0.0}).code, 0);
    ASSERT_EQ(core->GetMapViewer()->SetVisibleWidth(r, v.width).code, 0);
    // Tiles arrive on the loader thread: the two pictures count only when the frame drawn in full
    // before and after the one with tiles left out shows the same tiles.
    bool compared = false;
    for (int attempt = 0; attempt < 200 && !compared; ++attempt) {
      const unsigned before = render->LeftOutImages();
      const std::vector<std::uint8_t> all = frame(false);
      const std::vector<std::uint8_t> fewer = frame(true);
      const bool leftOut = render->LeftOutImages() > before;
      if (frame(false) != all || !leftOut) continue;
      compared = true;
      EXPECT_TRUE(all == fewer) << "view " << v.lat << ", " << v.lon << ", " << v.width;
    }
    EXPECT_TRUE(compared) << "view " << v.lat << ", " << v.lon << ", " << v.width;
  }
}

// A pyramid made by GDAL from a raster in EPSG:3857 whose quarters have four colours: its TMS rows
// are flipped into the table's rows, and each quarter of the world shows its colour.
TEST_F(PyramidRenderTest, GdalPyramidShowsItsQuartersAtTheirPlaces) {
  if (std::system("command -v gdal_translate > /dev/null 2>&1 && command -v gdal2tiles.py > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "GDAL is not installed";
  const Rgb quarters[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {255, 255, 0}}};  // [south][east]
  std::vector<std::uint8_t> bgra;
  for (unsigned y = 0; y < 512; ++y)
    for (unsigned x = 0; x < 512; ++x) {
      const Rgb c = quarters[y >= 256][x >= 256];
      bgra.insert(bgra.end(), {static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.r), 255});
    }
  CxImage raster;
  ASSERT_TRUE(raster.CreateFromArray(bgra.data(), 512, 512, 32, 512 * 4, true));
  ASSERT_TRUE(raster.Save((folder / "quarters.png").string(), CxImage::FORMAT_PNG));
  const std::string run = "cd " + folder.string() +
                          " && gdal_translate -q -of GTiff -a_srs EPSG:3857 -a_ullr -20037508.342789 20037508.342789 "
                          "20037508.342789 -20037508.342789 quarters.png quarters.tif"
                          " && gdal2tiles.py -q -z 0-2 -w none --processes=1 quarters.tif tiles > /dev/null 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0);

  const fs::path db = folder / "gdal.sqlitedb";
  sqlite3* out = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &out), SQLITE_OK);
  sqlite3_exec(out, "CREATE TABLE images(zoom INTEGER, x INTEGER, y INTEGER, flags INTEGER, data BLOB)", nullptr, nullptr, nullptr);
  int tiles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder / "tiles")) {
    if (entry.path().extension() != ".png") continue;
    const int z = std::stoi(entry.path().parent_path().parent_path().filename().string());
    const int x = std::stoi(entry.path().parent_path().filename().string());
    const int tmsY = std::stoi(entry.path().stem().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(out, "INSERT INTO images VALUES(?1, ?2, ?3, 0, ?4)", -1, &insert, nullptr);
    sqlite3_bind_int(insert, 1, z);
    sqlite3_bind_int(insert, 2, x);
    sqlite3_bind_int(insert, 3, (1 << z) - 1 - tmsY);  // TMS counts rows from the south
    sqlite3_bind_blob(insert, 4, png.data(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    ++tiles;
  }
  sqlite3_close(out);
  ASSERT_EQ(tiles, 1 + 4 + 16);

  Dll::Result r = Dll::Result::Success();
  ASSERT_EQ(core->GetImageStorageManager()->OpenStorage(r, db.wstring().c_str()).code, 0) << r.message;
  ASSERT_EQ(core->GetMapViewer()->SetCenter(r, Cartavel::MarshalUnivCoord{1, 0.0, 0.0, 0.0}).code, 0);
  ASSERT_EQ(core->GetMapViewer()->SetVisibleWidth(r, 1.0).code, 0);
  // Screen position of a latitude and longitude: the viewer is linear in the Mercator plane.
  const auto a = MapAt(0, 0), b = MapAt(800, 480);
  const auto screenOf = [&](double lat, double lon) {
    const double s = std::sin(lat * 3.141592653589793 / 180.0);
    const double mx = (lon + 180.0) / 360.0, my = 0.5 - std::log((1.0 + s) / (1.0 - s)) / (4.0 * 3.141592653589793);
    return std::make_pair(static_cast<int>((mx - a.first) / (b.first - a.first) * 800.0),
                          static_cast<int>((my - a.second) / (b.second - a.second) * 480.0));
  };
  const struct {
    double lat, lon;
    Rgb colour;
  } places[] = {{30, -60, quarters[0][0]}, {30, 60, quarters[0][1]}, {-30, -60, quarters[1][0]}, {-30, 60, quarters[1][1]}};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool all = false;
  while (!all && std::chrono::steady_clock::now() < end) {
    ASSERT_EQ(core->GetController()->DrawFrame().code, 0);
    glFinish();
    all = true;
    for (const auto& p : places) {
      const auto at = screenOf(p.lat, p.lon);
      all = all && Matches(KitScreenshot::ReadPixel(at.first, at.second), p.colour);
    }
  }
  for (const auto& p : places) {
    const auto at = screenOf(p.lat, p.lon);
    const CGUIColor c = KitScreenshot::ReadPixel(at.first, at.second);
    EXPECT_TRUE(Matches(c, p.colour)) << p.lat << "," << p.lon << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

}  // namespace
