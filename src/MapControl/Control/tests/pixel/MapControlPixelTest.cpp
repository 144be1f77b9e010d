// The map control end to end on real pixels: a map database in a temporary maps root, its layers
// and shapes loaded on the loader thread, drawn by the renderer library (loaded as the program
// loads it) through the OpenGL ES back end into a headless EGL surface and read back. Positions
// are checked against PROJ's cs2cs for the layer's system. YQ_TEST_KEEP_DIR, when set, keeps the
// maps root and the last frame.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "CurrentMapFixture.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Timers/IKitClock.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapControl/Control/KitQueueOutcomeSink.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Control/MapMarkerImages.h"
#include "MapControl/Loading/DatabaseEventHandlers.h"
#include "MapControl/Loading/MapControlDatabaseAdapter.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/tests/RendererInProgramFolder.h"
#include "MapControl/Render/GuilianiRender.h"
#include "../../../Render/tests/PyramidSupport.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/OpenGL/OglStateStack.h"

#include <GLES/gl.h>

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;
using MapControl::MapLoadOutcome;

constexpr int kWidth = 800;
constexpr int kHeight = 480;
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// UTM zone 33N as the program's transformation script.
const wchar_t kUtm33Script[] =
    L"<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    L"PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.2617993877991494\" "
    L"PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

struct LatLon {
  double lat = NAN, lon = NAN;
};

// PROJ's latitude and longitude of a UTM 33N easting and northing.
LatLon ProjFromUtm33(double easting, double northing) {
  char command[200];
  std::snprintf(command, sizeof command, "echo '%.4f %.4f' | cs2cs -f %%.10f EPSG:32633 EPSG:4326 2>/dev/null",
                easting, northing);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command, "r"), ::pclose);
  LatLon out;
  if (!pipe || std::fscanf(pipe.get(), "%lf %lf", &out.lat, &out.lon) != 2) return LatLon{};
  return out;
}

struct Released {
  void operator()(Dll::IObject* object) const { Dll::ReleaseObject(object); }
};

struct Pixel {
  double x, y;
};

class MapControlPixelTest : public MapAccessTest::CurrentMapTest {
 protected:
  void SetUp() override {
    if (ProjFromUtm33(500000, 5206000).lat != ProjFromUtm33(500000, 5206000).lat)
      GTEST_SKIP() << "cs2cs is not available";
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    if (!gfx->Init()) {
      CGfxWrap::DeleteInstance();
      GTEST_SKIP() << "headless EGL (surfaceless Mesa) is not available";
    }
    gles_ = true;
    auto* fonts = new CFntWrapFreeTypeGL(0);
    CFntWrap::SetInstance(fonts);
    // The overlay's font, the layers' default one and the three the core is given.
    if (fs::exists(kFontFile))
      for (const wchar_t* name : {L"FNT_16", L"FNT_WEBDINGS_36", L"FNT_16_BOLD", L"FNT_22_BOLD"})
        fonts->LoadFont(FontResource_t_FromString(name), kFontFile, 14, 0);
    if (fs::exists(kFontFile)) fonts->LoadFont(FontResource_t{kOverlayFont}, kFontFile, 14, 0);
    CGUITimer::Instance().SetClock(&clock_);
    stack_.SetScreenSize(kWidth, kHeight);

    CurrentMapTest::SetUp();
    library_ = MapRenderTest::LoadRendererFrom(std::wstring(CARTAVEL_LIBRARY_WPATH));
    render_ = new MapControl::GuilianiRender(stack_);
    MapControl::MapControlServices services;
    services.toWgs84 = [this](const Cartavel::MarshalUnivCoord& c) { return library_->GetWgsCoord(c); };
    services.toLocal = [this](const Cartavel::MarshalUnivCoord& c) { return library_->GetLocalCoord(c); };
    services.currentSystem = [] { return CoordinateSystem(); };
    services.caption = [this] { return caption_; };
    services.markerImages = std::make_shared<MapControl::MapMarkerImages>();
    services.reportFailure = [this](const std::exception& e) { failures_.push_back(e.what()); };
    MapControl::OverlayStyles styles;
    styles.coord.font = styles.scale.font = styles.name.font = FontResource_t{kOverlayFont};
    root_ = std::make_unique<CGUICompositeObject>(nullptr, 0, 0, kWidth, kHeight);
    control_ = new MapControl::MapControl(root_.get(), 0, 0, kWidth, kHeight, render_,
                                          MapControl::CreateMapCore(*library_), services, styles, 6);
    // The map screen gives the background its system before every load; the layers take theirs
    // from it, and the none system a core starts with answers every question with a failure.
    control_->GetCore()->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
    adapter_.Init(control_, MapControl::MakeKitQueueOutcomeSink([this](const MapLoadOutcome& o) { outcomes_.push_back(o); }),
                  [](int) { return false; });
    WriteSite();
  }

  void TearDown() override {
    if (!gles_) return;
    const char* keep = std::getenv("YQ_TEST_KEEP_DIR");
    if (keep && *keep) KitScreenshot::SavePng((fs::path(keep) / "map-control-last-frame.png").string());
    root_.reset();
    library_.reset();
    CGUICommandHandler::Instance().RemoveAllCommands();
    CurrentMapTest::TearDown();
    if (keep && *keep) {
      std::error_code ignored;
      fs::remove_all(fs::path(keep) / "map-control-maps-root", ignored);
      fs::copy(MapsRoot(), fs::path(keep) / "map-control-maps-root", fs::copy_options::recursive, ignored);
    }
    CGUITimer::Instance().SetClock(nullptr);
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
  }

  Cartavel::ILayersDrawingManager* Manager() { return control_->GetCore()->GetLayersDrawingManager(); }

  // Layer 0 in UTM 33N, three points in it and a polyline over the first two.
  void WriteSite() {
    auto record = boost::make_shared<CoordSysObject>();
    record->Name.Set(std::wstring(L"UTM 33N"));
    record->Sys.Set(std::wstring(L"CSP_UTM"));
    record->Zone.Set(std::wstring(L"33N"));
    record->VSys.Set(std::wstring(L""));
    record->VZone.Set(std::wstring(L""));
    record->CoordSysType.Set(_DB_Specs_::GRID);
    record->Transform.Set(std::wstring(kUtm33Script));
    ASSERT_TRUE(Run(factory->GetCoordSysCommands()->AddCoordSys_CurMap(record, &utm_)));
    boost::shared_ptr<std::vector<LayerObject>> layers;
    ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    LayerObject first = layers->front();
    first.CoordSysID.Set(utm_);
    first.State.Set(true);
    ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap(first)));
    // The site's shapes in opaque red: they stand out from the light ground and from the test
    // pyramid's finest tiles, which are mostly blue like the store's default style.
    boost::shared_ptr<MapStyleObject> style;
    ASSERT_TRUE(Run(factory->GetMapStyleCommands()->ReadMapStyle_CurMap(first.StyleID.Value, &style)));
    ASSERT_TRUE(style);
    style->Color.Set(0xFFFF0000u);
    ASSERT_TRUE(Run(factory->GetMapStyleCommands()->UpdateMapStyle_CurMap(style)));

    a_ = AddUtmPoint(L"A", 500000, 5206000);
    b_ = AddUtmPoint(L"B", 500600, 5206400);
    c_ = AddUtmPoint(L"C", 500900, 5205700);
    line_ = AddShape(_DB_Specs_::e_Polyline, L"L");
    Link(a_, line_);
    Link(b_, line_);
  }

  boost::shared_ptr<ShapeObject> UtmPoint(const std::wstring& name, double easting, double northing) {
    auto shape = NewShape(_DB_Specs_::e_Point, name, 1);
    auto coords = shape->Coords.GetValue();
    CoordObject& c = coords[0];
    c.R1.Set(northing);  // a grid system's first axis is the northing
    c.R2.Set(easting);
    c.R3.Set(200.0);
    c.CoordSysID.Set(utm_);
    shape->Coords.Set(coords);
    return shape;
  }
  uuid AddUtmPoint(const std::wstring& name, double easting, double northing) {
    uuid id{};
    EXPECT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(UtmPoint(name, easting, northing), &id)));
    return id;
  }

  // The full load as the map screen runs it: layers here, shapes on the loader thread, the
  // outcome back through the kit queue, which this thread pumps.
  MapLoadOutcome Load(bool cancelFirst) {
    outcomes_.clear();
    adapter_.LoadAndFillLayers();
    if (cancelFirst) adapter_.RequestCancel();
    Util::CommandHandler loader("Map Database Loader", 1);
    struct RunAdapter : Util::AbstractCommand {
      explicit RunAdapter(MapControl::MapControlDatabaseAdapter& a) : adapter(a) {}
      void Execute() override { adapter.Run(); }
      MapControl::MapControlDatabaseAdapter& adapter;
    };
    EXPECT_TRUE(loader.Post(boost::shared_ptr<Util::AbstractCommand>(new RunAdapter(adapter_))));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (outcomes_.empty() && std::chrono::steady_clock::now() < deadline) {
      CGUICommandHandler::Instance().Execute();
      std::this_thread::yield();
    }
    loader.WaitIdle();
    if (outcomes_.empty()) return MapLoadOutcome{MapLoadOutcome::Kind::Error, "no outcome in 60 s"};
    if (outcomes_.back().kind == MapLoadOutcome::Kind::ShapesWereLoaded) adapter_.FillMapControlByShapes();
    return outcomes_.back();
  }

  // The events a store write recorded, applied as the map screen applies them.
  void Apply(const MapCommandPtr& command) {
    bool done = false;
    const auto events = EventsOf(command, &done);
    ASSERT_TRUE(done);
    const MapControl::MapEventTarget target{Manager(), [](int) { return false; }};
    for (const auto& event : events) MapControl::HandleDatabaseEvent(*event, gate_, target);
  }

  void Frame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(control_->DoDraw()) << (failures_.empty() ? "" : failures_.back());
    glFinish();
    background_ = KitScreenshot::ReadPixel(3, kHeight / 2);
  }

  // Where the renderer puts a WGS-84 position: the view is linear over a few hundred metres, so
  // three screen points through the viewer's own inverse give the mapping, which is inverted.
  Pixel PixelOf(LatLon p) {
    Cartavel::IMapViewer& viewer = *control_->GetCore()->GetMapViewer();
    const auto at = [&viewer](float x, float y) {
      const float point[2] = {x, y};
      Cartavel::MarshalUnivCoord out{};
      viewer.ScreenToCoord(out, point);
      EXPECT_EQ(1, out.kind) << "the view is in WGS-84";
      return out;
    };
    const Cartavel::MarshalUnivCoord o = at(0, 0), ex = at(kWidth, 0), ey = at(0, kHeight);
    // [lat lon] = o + A [x y]; solve A^-1 ([lat lon] - o).
    const double a11 = (ex.x - o.x) / kWidth, a21 = (ex.y - o.y) / kWidth;
    const double a12 = (ey.x - o.x) / kHeight, a22 = (ey.y - o.y) / kHeight;
    const double det = a11 * a22 - a12 * a21;
    const double dl = p.lat - o.x, dm = p.lon - o.y;
    return {(a22 * dl - a12 * dm) / det, (-a21 * dl + a11 * dm) / det};
  }

  bool Lit(int x, int y) {
    const CGUIColor c = KitScreenshot::ReadPixel(x, y);
    return std::abs(c.r - background_.r) > 60 || std::abs(c.g - background_.g) > 60 ||
           std::abs(c.b - background_.b) > 60;
  }
  // Something is drawn within two pixels of the place.
  bool LitNear(Pixel p) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (Lit(static_cast<int>(std::floor(p.x + 0.5)) + dx, static_cast<int>(std::floor(p.y + 0.5)) + dy))
          return true;
    return false;
  }
  bool Inside(Pixel p) const { return p.x > 10 && p.x < kWidth - 10 && p.y > 30 && p.y < kHeight - 30; }

  static std::vector<std::uint8_t> Screen() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;  // the kit does not write alpha
    return pixels;
  }

  static constexpr int kOverlayFont = 5;
  std::wstring caption_ = L"Map";
  bool gles_ = false;
  ManualKitClock clock_;
  OglStateStack stack_;
  std::unique_ptr<MapControl::CartavelLibrary> library_;
  MapControl::GuilianiRender* render_ = nullptr;
  std::unique_ptr<CGUICompositeObject> root_;
  MapControl::MapControl* control_ = nullptr;
  MapControl::MapControlDatabaseAdapter adapter_;
  std::vector<MapLoadOutcome> outcomes_;
  std::vector<std::string> failures_;
  std::atomic<int> reload_{0};
  MapControl::MapEventGate gate_{true, false, &reload_};
  CGUIColor background_;
  uuid utm_{}, a_{}, b_{}, c_{}, line_{};
};

TEST_F(MapControlPixelTest, ShapesOfAProjectedLayerLandWherePROJPutsThem) {
  // A load cancelled before the loader ran, then one that succeeds.
  EXPECT_EQ(MapLoadOutcome::Kind::AbortByUser, Load(true).kind);
  const MapLoadOutcome loaded = Load(false);
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, loaded.kind) << loaded.errorText;
  control_->GetCore()->GetController()->SetFitEnabled(true);
  ASSERT_EQ(0, control_->GetCore()->GetController()->FitView().code);
  Frame();

  const LatLon a = ProjFromUtm33(500000, 5206000), b = ProjFromUtm33(500600, 5206400),
               c = ProjFromUtm33(500900, 5205700);
  for (const LatLon& p : {a, b, c}) {
    const Pixel at = PixelOf(p);
    ASSERT_TRUE(Inside(at)) << at.x << "," << at.y;
    EXPECT_TRUE(LitNear(at)) << "point at " << at.x << "," << at.y;
  }
  // The polyline A-B is drawn between its ends, and nothing far from every shape.
  const Pixel pa = PixelOf(a), pb = PixelOf(b), pc = PixelOf(c);
  EXPECT_TRUE(LitNear({(pa.x + pb.x) / 2, (pa.y + pb.y) / 2})) << "the middle of the line";
  EXPECT_FALSE(LitNear({(pa.x + pc.x) / 2, (pb.y + pc.y) / 2 + 40})) << "an empty place";

  // A point added through the store appears without a reload.
  const double addedE = 500500, addedN = 5205900;
  const Pixel added = PixelOf(ProjFromUtm33(addedE, addedN));
  EXPECT_FALSE(LitNear(added));
  uuid id{};
  Apply(factory->GetShapeCommands()->AddShape_CurMap(UtmPoint(L"D", addedE, addedN), &id));
  Frame();
  EXPECT_TRUE(LitNear(added)) << "added point at " << added.x << "," << added.y;
  EXPECT_EQ(0, reload_.load());

  // C moved through the store. The store reports a point's own change, for which the map is
  // loaded again (the in-place move follows a shape-attributes change); after the reload C is
  // drawn at its new place and no longer at the old one.
  boost::shared_ptr<ShapeObject> point;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadShape(c_, &point, true, true, true)));
  auto pointCoords = point->Coords.GetValue();
  pointCoords[0].R1.Set(5206300.0);
  pointCoords[0].R2.Set(500200.0);
  point->Coords.Set(pointCoords);
  Apply(factory->GetShapeCommands()->UpdateShape_CurMap(point, true, false, false));
  EXPECT_EQ(1, reload_.load());
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, Load(false).kind);
  reload_ = 0;
  Frame();
  const Pixel moved = PixelOf(ProjFromUtm33(500200, 5206300));
  EXPECT_TRUE(LitNear(moved)) << "moved point at " << moved.x << "," << moved.y;
  EXPECT_FALSE(LitNear(PixelOf(c))) << "the old place is empty";
  EXPECT_TRUE(LitNear(PixelOf(ProjFromUtm33(addedE, addedN)))) << "the added point is stored too";
  EXPECT_TRUE(failures_.empty());
}

TEST_F(MapControlPixelTest, ShapesAreDrawnOverTheBackgroundPyramid) {
  const fs::path pyramid = MapsRoot().parent_path() / "world.sqlitedb";
  MapControlTest::WritePyramid(pyramid);
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, Load(false).kind);
  control_->GetCore()->GetController()->SetFitEnabled(true);
  ASSERT_EQ(0, control_->GetCore()->GetController()->FitView().code);
  // Wide enough (a thousandth of the world) for the finest tiles to be drawn opaque; the renderer
  // fades tiles stretched far beyond their size.
  Dll::Result result = Dll::Result::Success();
  ASSERT_EQ(0, control_->GetCore()->GetMapViewer()->SetVisibleWidth(result, 1e-3).code);
  control_->GetCore()->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
  EXPECT_TRUE(control_->GetBackgroundMapName().empty());
  control_->OpenBackgroundMap(pyramid.wstring());
  EXPECT_EQ(pyramid.wstring(), control_->GetBackgroundMapName());
  EXPECT_THROW(control_->OpenBackgroundMap((MapsRoot() / "none.sqlitedb").wstring()), std::domain_error);
  EXPECT_EQ(pyramid.wstring(), control_->GetBackgroundMapName()) << "a failed open keeps the map";

  // The view is a few hundred metres wide: the finest level's tile under the left edge, in the
  // Mercator plane, numbered from the north.
  const float edge[2] = {3.0f, kHeight / 2.0f};
  Cartavel::MarshalUnivCoord c{};
  control_->GetCore()->GetMapViewer()->ScreenToCoord(c, edge);
  const double s = std::sin(c.x * M_PI / 180.0);
  const double mx = (c.y + 180.0) / 360.0, my = 0.5 - std::log((1.0 + s) / (1.0 - s)) / (4.0 * M_PI);
  const int n = 1 << MapControlTest::kMaxLevel;
  const MapControlTest::Rgb tile =
      MapControlTest::TileColour(MapControlTest::kMaxLevel, static_cast<int>(mx * n), static_cast<int>(my * n));
  const auto isTile = [&tile](const CGUIColor& p) {
    return std::abs(p.r - tile.r) <= 2 && std::abs(p.g - tile.g) <= 2 && std::abs(p.b - tile.b) <= 2;
  };
  // The tiles arrive on the core's loader thread and fade in on the control's timer ticks; frames
  // until they are in.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  do {
    std::this_thread::yield();
    clock_.Advance(MapControl::MapControl::kTimerPeriodMs);
    CGUITimer::Instance().Process();
    Frame();
  } while (!isTile(background_) && std::chrono::steady_clock::now() < deadline);
  ASSERT_TRUE(isTile(background_)) << int(background_.r) << "," << int(background_.g) << "," << int(background_.b);
  for (const LatLon& p : {ProjFromUtm33(500000, 5206000), ProjFromUtm33(500900, 5205700)})
    EXPECT_TRUE(LitNear(PixelOf(p))) << "the points are drawn over the tiles";
  EXPECT_TRUE(failures_.empty());
}

// The map's kept frame holds the map only: the overlay is drawn afresh over it every time, so a
// changed caption over an unchanged map looks as it does over a map drawn in full.
TEST_F(MapControlPixelTest, TheOverlayIsDrawnAfreshOverTheKeptMap) {
  // The site is light enough to be drawn directly in the program; here it is kept.
  render_->SetKeepPolicy({0.0, 0});
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, Load(false).kind);
  control_->GetCore()->GetController()->SetFitEnabled(true);
  ASSERT_EQ(0, control_->GetCore()->GetController()->FitView().code);
  Frame();
  Frame();
  const std::vector<std::uint8_t> first = Screen();
  EXPECT_EQ(1u, render_->ReusedFrames());
  caption_ = L"Another map caption";
  Frame();
  const std::vector<std::uint8_t> kept = Screen();
  EXPECT_EQ(2u, render_->ReusedFrames());
  render_->ForgetMapFrame();
  Frame();
  EXPECT_EQ(2u, render_->ReusedFrames());
  EXPECT_TRUE(kept == Screen()) << "the kept map with the new caption differs from the map drawn in full";
  if (fs::exists(kFontFile)) {
    EXPECT_FALSE(kept == first) << "the caption did not change";
  }
  EXPECT_TRUE(failures_.empty());
}

}  // namespace
