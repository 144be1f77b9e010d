// The map screen in the main window, headless: a real map in a temporary data folder, the real
// loader thread, libCartavel.so drawing through the program's EGL wrapper, read back. Touches go
// through the kit's input events; keys come as the screen manager hands them to the screen.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "Cartavel/IController.h"
#include "Cartavel/ILayerManagers.h"
#include "Cartavel/IMapControlCore.h"
#include "Cartavel/IMapViewer.h"
#include "Cartavel/IRenderCounters.h"
#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "CurrentMapFixture.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Input/CGUIInputWindows.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Input/ScriptedEventSource.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Timers/IKitClock.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "ScreenModels/Map/MapModel.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"
#include "Screens/MapScreens/MapScreen.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/Text/TextConversion.h"
#include "Controls/Window/tests/render/TestFonts.h"

bool MapScreenRegistered();

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;
using MapScreenStuff::MapScreenState;

// The settings' default texts from the program's catalogue (id, kind, type, default, ...).
std::map<std::string, std::wstring> CatalogueDefaults() {
  std::map<std::string, std::wstring> defaults;
  std::ifstream in(QUILLET_CATALOGUE);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::size_t at = 0;
    for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
      cells.push_back(line.substr(at, tab - at));
    cells.push_back(line.substr(at));
    if (cells.size() > 3 && cells[1] == "setting") defaults[cells[0]] = Util::Utf8ToWide(cells[3]);
  }
  return defaults;
}

class MapScreenTest : public MapAccessTest::CurrentMapTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MapScreenRegistered());
    CurrentMapTest::SetUp();
    if (!StartProgramDrawing()) GTEST_SKIP() << "headless EGL is not available";
    drawing_ = true;
    CFntWrap::SetInstance(new CFntWrapFreeTypeGL(0));
    LoadTestFonts();
    auto source = std::make_unique<ScriptedEventSource>();
    source_ = source.get();
    CGUIInputMedia::SetInstance(new CGUIInputWindows(nullptr, std::move(source)));
    CGUITimer::Instance().SetClock(&clock_);
    root_ = std::make_unique<CGUI>(0, 0, 800, 480, 5);
    root_->SetMaxWaitMs(0);
    stack_.SetScreenSize(800, 480);
    library_ = std::make_unique<MapControl::CartavelLibrary>(std::wstring(CARTAVEL_LIBRARY_WPATH));
    model_ = std::make_unique<SCREEN_MODEL::MapModel>(MapAccess::GetMapDomainInfo());
    MapScreenEnvironment environment;
    environment.renderer = [this] { return rendererMissing_ ? nullptr : library_.get(); };
    environment.glStack = [this] { return &stack_; };
    environment.model = [this] { return model_.get(); };
    environment.receiverPosition = [this] { return receiver_; };
    settings_ = CatalogueDefaults();
    ASSERT_EQ(settings_["Stng/Maps/Draw/AutoScale"], L"AutoFit");
    environment.readSetting = [this](const std::string& id) { return settings_[id]; };
    environment.writeSetting = [this](const std::string& id, const std::wstring& value) { settings_[id] = value; };
    SetMapScreenEnvironment(environment);
    world_ = std::make_unique<ScreenWorld>(root_.get());
    world_->animation = false;
    world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
  }

  void TearDown() override {
    if (drawing_) {
      world_.reset();
      root_.reset();
      CGUICommandHandler::Instance().RemoveAllCommands();
      SetMapScreenEnvironment(MapScreenEnvironment());
      model_.reset();
      library_.reset();
      CGUITimer::Instance().SetClock(nullptr);
      CGUIInputMedia::DeleteInstance();
      CFntWrap::DeleteInstance();
      StopProgramDrawing();
    }
    CurrentMapTest::TearDown();
  }

  uuid AddPoint(const std::wstring& name, double lat, double lon) {
    auto shape = NewShape(_DB_Specs_::e_Point, name, 1);
    shape->Coords.Edit()[0].R1 = lat;
    shape->Coords.Edit()[0].R2 = lon;
    uuid id{};
    EXPECT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  void AddSite() {
    AddPoint(L"A", 47.000, 19.000);
    AddPoint(L"B", 47.004, 19.006);
    AddPoint(L"C", 46.997, 19.009);
  }

  MapScreen* Map() { return dynamic_cast<MapScreen*>(world_->Manager().GetCurrentBaseScreen()); }
  MapScreenState State() { return Map()->GetController().GetState(); }
  Cartavel::IMapControlCore& Core() { return *Map()->GetMapControl()->GetCore(); }

  // One loop turn: time, input, queued commands, timers; then a frame.
  void Turn(unsigned ms = 40) {
    clock_.Advance(ms);
    root_->RunOnce();
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  // Turns until the condition holds; the loader runs on its own thread meanwhile.
  template <class Condition>
  bool TurnUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Turn();
      std::this_thread::yield();
    }
    return true;
  }
  void ShowMap() {
    world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Ready || State() == MapScreenState::Error; }));
    ASSERT_EQ(State(), MapScreenState::Ready) << Map()->GetShownError();
    Turn();
  }
  Cartavel::MarshalUnivCoord Centre() {
    Cartavel::MarshalUnivCoord c{};
    Core().GetMapViewer()->GetCenter(c);
    return c;
  }
  double VisibleWidth() {
    double size[3] = {0, 0, 0};
    Core().GetMapViewer()->GetVisibleSize(size);
    return size[0];
  }
  void Keep(const std::string& name) {
    const char* keep = std::getenv("YQ_TEST_KEEP_DIR");
    if (!keep || !*keep) return;
    fs::create_directories(fs::path(keep) / "screens");
    KitScreenshot::SavePng((fs::path(keep) / "screens" / (name + ".png")).string());
  }
  // Distinct colours in a coarse grid of the map area: a blank frame has one or two.
  int Colours() {
    std::set<unsigned> seen;
    for (int y = 10; y < 380; y += 4)
      for (int x = 4; x < 796; x += 4) {
        const CGUIColor c = KitScreenshot::ReadPixel(x, y);
        seen.insert(unsigned(c.r) << 16 | unsigned(c.g) << 8 | c.b);
      }
    return int(seen.size());
  }

  bool drawing_ = false;
  bool rendererMissing_ = false;
  std::optional<MapControl::ReceiverPositionRecord> receiver_;
  std::map<std::string, std::wstring> settings_;
  ScriptedEventSource* source_ = nullptr;
  ManualKitClock clock_;
  std::unique_ptr<CGUI> root_;
  OglStateStack stack_;
  std::unique_ptr<MapControl::CartavelLibrary> library_;
  std::unique_ptr<SCREEN_MODEL::MapModel> model_;
  std::unique_ptr<ScreenWorld> world_;
};

TEST_F(MapScreenTest, TheCurrentMapsPointsAreLoadedOnTheLoaderAndDrawn) {
  AddSite();
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  ASSERT_NE(Map(), nullptr);
  Turn();
  EXPECT_EQ(State(), MapScreenState::LayersLoading);
  Keep("203-loading");
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Ready; })) << Map()->GetShownError();
  Turn();
  EXPECT_EQ(3u, Core().GetRenderCounters()->GetPointCount());
  EXPECT_GT(Colours(), 3) << "markers over the map, not one colour";
  EXPECT_TRUE(model_->mapLoaded);
  EXPECT_EQ(0, model_->fullReload.load());
  Keep("203-ready");

  // Leaving keeps the view centre for the point screens (WGS-84 here).
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  EXPECT_EQ(settings_["Stng/Temporary/MapDraw/Point/PositionFromMap/CS"], L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D}");
  EXPECT_NEAR(std::stod(settings_["Stng/Temporary/MapDraw/Point/PositionFromMap/Latitude"]), 47.0, 0.01);
  EXPECT_NEAR(std::stod(settings_["Stng/Temporary/MapDraw/Point/PositionFromMap/Longitude"]), 19.0045, 0.01);
  EXPECT_EQ(settings_["Stng/Temporary/MapDraw/Point/PositionFromMap/Altitude"], L"0");
  ShowMap();

  // Key 16 loads again; a point written meanwhile is there afterwards.
  AddPoint(L"D", 47.001, 19.003);
  EXPECT_TRUE(Map()->OnKeyDown(16));
  EXPECT_EQ(State(), MapScreenState::LayersLoading);
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Ready; })) << MapScreenStuff::StateName(State()) << " wait " << Map()->GetWaitState();
  Turn();
  EXPECT_EQ(4u, Core().GetRenderCounters()->GetPointCount());
}

TEST_F(MapScreenTest, KeysTouchesDragsAndDoubleTapsMoveAndZoomTheMap) {
  AddSite();
  ShowMap();
  Core().GetController()->SetFitEnabled(false);
  const Cartavel::MarshalUnivCoord start = Centre();
  const double width = VisibleWidth();

  // Right arrow: one step east at once, KeyDown until released.
  EXPECT_TRUE(Map()->OnKeyDown(5));
  EXPECT_EQ(State(), MapScreenState::KeyDown);
  EXPECT_TRUE(Map()->OnKeyUp(5));
  EXPECT_EQ(State(), MapScreenState::Ready);
  EXPECT_GT(Centre().y, start.y) << "east";

  // Zoom in by key: the view narrows.
  EXPECT_TRUE(Map()->OnKeyDown(23));
  Map()->OnKeyUp(23);
  EXPECT_LT(VisibleWidth(), width);

  // A drag of 60 pixels to the right moves the map; the centre goes west.
  const Cartavel::MarshalUnivCoord beforeDrag = Centre();
  source_->PostMouse(ET_LBUTTONDOWN, 400, 200);
  Turn();
  EXPECT_EQ(State(), MapScreenState::MouseDown);
  for (int x = 402; x <= 460; x += 2) {
    source_->PostMouse(ET_MOUSEMOVE_PRESSED, x, 200);
    Turn(10);
  }
  EXPECT_EQ(State(), MapScreenState::MouseDrag);
  source_->PostMouse(ET_LBUTTONUP, 460, 200);
  Turn();
  EXPECT_EQ(State(), MapScreenState::Ready);
  EXPECT_LT(Centre().y, beforeDrag.y) << "dragged to the right shows what lies west";

  // A double tap zooms in to half the width there.
  const double beforeTap = VisibleWidth();
  for (const CGUIEventType_t type : {ET_LBUTTONDOWN, ET_LBUTTONUP, ET_LBUTTONDBLCLK, ET_LBUTTONUP}) {
    source_->PostMouse(type, 300, 150);
    Turn();
  }
  EXPECT_NEAR(VisibleWidth(), beforeTap / 2, beforeTap * 0.05);
}

TEST_F(MapScreenTest, TheReceiverMarkerStandsAtTheBoardsPositionAndATapOnItTurnsTrackingOn) {
  AddSite();
  receiver_ = MapControl::ReceiverPositionRecord{47.001, 19.004, 200.0, 4};
  ShowMap();
  Core().GetController()->SetFitEnabled(true);
  Core().GetController()->FitView();
  Turn(1000);
  const Cartavel::TMarshalRect<float> marker =
      Core().GetLayersDrawingManager()->GetGpsLayerManager()->GetMarkerScreenRect();
  ASSERT_FALSE(std::isnan(marker.left)) << "the marker is placed";
  EXPECT_EQ(0, Core().GetMapViewer()->IsFollowingPosition());
  const int x = int((marker.left + marker.right) / 2), y = int((marker.top + marker.bottom) / 2);
  source_->PostMouse(ET_LBUTTONDOWN, x, y);
  Turn();
  source_->PostMouse(ET_LBUTTONUP, x, y);
  Turn();
  EXPECT_EQ(1, Core().GetMapViewer()->IsFollowingPosition());
  EXPECT_EQ(State(), MapScreenState::Ready) << "the press started no drag";
}

TEST_F(MapScreenTest, LeavingWhileShapesLoadDropsTheLateOutcomeAndTheNextVisitLoadsAgain) {
  AddSite();
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  MapScreen* map = Map();
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::ShapesLoading; }));
  // Back before the loader's outcome is handled: no late "go back" or fill on Home.
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  EXPECT_EQ(map->GetController().GetState(), MapScreenState::NotInitialized);
  for (int i = 0; i < 10; ++i) Turn();
  EXPECT_EQ(world_->CurrentId(), kWalkHomeId);
  ShowMap();
  EXPECT_EQ(Map(), map) << "the cached screen";
  EXPECT_EQ(3u, Core().GetRenderCounters()->GetPointCount());
}

TEST_F(MapScreenTest, AnErrorIsShownOnceWithBack) {
  rendererMissing_ = true;
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Error; }));
  EXPECT_EQ(Map()->GetShownError(), "Can't create map control core");
  EXPECT_EQ(Map()->GetBottomLineButtons().left.caption.ToWide(), L"Back");
  EXPECT_FALSE(Map()->IsCacheable());
  Turn();
  Keep("203-error");
  EXPECT_TRUE(Map()->OnKeyDown(2)) << "keys are swallowed";
}

}  // namespace
