// The map screen in the main window, headless: a real map in a temporary data folder, the real
// loader thread, libCartavel.so drawing through the program's EGL wrapper, read back. Touches go
// through the kit's input events; keys come as the screen manager hands them to the screen.

#include "MapScreenWorld.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <thread>
#include <sqlite3.h>
#include <boost/make_shared.hpp>
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Generic/CommandWithDelegate.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Coordinates/SystemKeys.h"
#include "MapControl/Control/LayerIconButton.h"
#include "MapControl/Control/MapControlHost.h"
#include "MapControl/Controller/CMapController.h"
#include "MapControl/Loading/ShapeBuilders.h"
#include "Screens/StatusScreens/tests/TestStatusDevices.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Ids/ObjectIds.h"

namespace {

// What the message screen is given is all these tests read of it.
class MessageStandIn : public CKP4BaseScreen {
 public:
  explicit MessageStandIn(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {}
};
const bool messageStandIn = KP4ScreensFactory::Instance()->IsRegistered(Commands::kMessageScreenId) ||
                            RegisterScreen(Commands::kMessageScreenId, L"Message", &CreateScreen<MessageStandIn>, 8, 0);

using MapScreenTesting::MapScreenWorld;
using MapScreenStuff::MapScreenState;
using namespace _MapAnticorruptionLayer_;

class MapScreenTest : public MapScreenWorld {
 protected:
  // Holds the map's loader thread on a task of its own, from its start until `release` is set.
  static void HoldLoader(MapScreen* map, std::promise<void>& release) {
    std::promise<void> started;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_TRUE(map->GetLoader().Post(boost::make_shared<Util::CommandWithDelegate>([&started, released] {
      started.set_value();
      released.wait();
    })));
    started.get_future().wait();
  }
};

// The first of the buttons that float over the map.
const MapControl::LayerIconButton* FirstButton(const CGUICompositeObject& parent) {
  for (std::size_t i = 0; i < parent.GetNumberOfChildren(); ++i) {
    const CGUIObject* child = parent.GetChild(i);
    if (const auto* button = dynamic_cast<const MapControl::LayerIconButton*>(child)) {
      if (!button->IsInvisible()) return button;
    }
    if (const auto* composite = dynamic_cast<const CGUICompositeObject*>(child))
      if (const MapControl::LayerIconButton* found = FirstButton(*composite)) return found;
  }
  return nullptr;
}

// The button an automatic test names, e.g. "MapRightButton:1".
const MapControl::LayerIconButton* ButtonById(const CGUICompositeObject& parent, const std::string& id) {
  for (std::size_t i = 0; i < parent.GetNumberOfChildren(); ++i) {
    const CGUIObject* child = parent.GetChild(i);
    if (const auto* button = dynamic_cast<const MapControl::LayerIconButton*>(child))
      if (button->GetAutoTestId() == id) return button;
    if (const auto* composite = dynamic_cast<const CGUICompositeObject*>(child))
      if (const MapControl::LayerIconButton* found = ButtonById(*composite, id)) return found;
  }
  return nullptr;
}

TEST_F(MapScreenTest, TheCurrentMapsPointsAreLoadedOnTheLoaderAndDrawn) {
  AddSite();
  TestSupport::LogCapture log;
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  ASSERT_NE(Map(), nullptr);
  Turn();
  EXPECT_EQ(State(), MapScreenState::LayersLoading);
  // Nothing on the bottom line can be pressed while the layers are read.
  EXPECT_FALSE(Map()->GetBottomLineButtons().left.shown);
  EXPECT_FALSE(Map()->GetBottomLineButtons().right.shown);
  EXPECT_FALSE(Map()->GetBottomLineButtons().left.command);
  Keep("203-loading");
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Ready; })) << Map()->GetErrorText();
  Turn();
  EXPECT_EQ(3u, Core().GetRenderCounters()->GetPointCount());
  EXPECT_GT(Colours(), 3) << "markers over the map, not one colour";
  EXPECT_TRUE(model_->mapLoaded);
  EXPECT_EQ(0, model_->fullReload.load());
  // The end of the initialization says how long the load took.
  EXPECT_NE(log.TextNow().find(L" sec] : Leaving initialize method..."), std::wstring::npos) << log.TextNow();
  Keep("203-ready");
  // The map's coordinate system was stored in the map control while the screen initialised: leaving
  // a map shown in its local coordinates names it.
  boost::uuids::uuid system{};
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(
      MapAccess::GetMapCommandFactory()->GetCoordSysCommands()->GetCoordSysID_CurMap(&system)));
  EXPECT_EQ(Map()->GetMapControl()->GetMapCoordSystemId(), _MapAnticorruptionLayer_::ToGuid(system));

  // Leaving keeps the view centre for the point screens (WGS-84 here).
  const Cartavel::MarshalUnivCoord shownCentre = Centre();
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  EXPECT_EQ(Setting("Stng/Temporary/MapDraw/Point/PositionFromMap/CS"), L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D}");
  EXPECT_NEAR(std::stod(Setting("Stng/Temporary/MapDraw/Point/PositionFromMap/Latitude")), 47.0, 0.01);
  EXPECT_NEAR(std::stod(Setting("Stng/Temporary/MapDraw/Point/PositionFromMap/Longitude")), 19.0045, 0.01);
  // The centre the map shows, to the last digit (a degree's sixth decimal is centimetres).
  EXPECT_EQ(std::stod(Setting("Stng/Temporary/MapDraw/Point/PositionFromMap/Latitude")), shownCentre.x);
  EXPECT_EQ(std::stod(Setting("Stng/Temporary/MapDraw/Point/PositionFromMap/Longitude")), shownCentre.y);
  EXPECT_EQ(Setting("Stng/Temporary/MapDraw/Point/PositionFromMap/Altitude"), L"0");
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

  // With the focus outside the screen (a bottom-line button) the arrow is not the map's.
  CGUIObject* inside = CGUIFocus::GetFocussedObject();
  ASSERT_TRUE(Map()->FocusIsInside());
  CGUIFocus::SetFocussedObject(nullptr);
  Map()->OnKeyDown(5);
  EXPECT_EQ(State(), MapScreenState::Ready);
  EXPECT_EQ(Centre().y, start.y) << "a key moved the map with the focus outside it";
  CGUIFocus::SetFocussedObject(inside);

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

  // Two quick taps on a button over the map press the button twice and leave the map's scale.
  const MapControl::LayerIconButton* button = FirstButton(*Map());
  ASSERT_NE(button, nullptr);
  const int bx = int(button->GetAbsXPos() + button->GetWidth() / 2);
  const int by = int(button->GetAbsYPos() + button->GetHeight() / 2);
  const double beforeButton = VisibleWidth();
  for (const CGUIEventType_t type : {ET_LBUTTONDOWN, ET_LBUTTONUP, ET_LBUTTONDBLCLK, ET_LBUTTONUP}) {
    source_->PostMouse(type, bx, by);
    Turn();
  }
  EXPECT_NEAR(VisibleWidth(), beforeButton, beforeButton * 1e-6) << "a double tap on a button is no zoom";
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

  // The marker takes the press in every state, a held arrow key's too.
  Core().GetMapViewer()->SetFollowPosition(0);
  ASSERT_TRUE(Map()->OnKeyDown(5));
  ASSERT_EQ(State(), MapScreenState::KeyDown);
  const Cartavel::TMarshalRect<float> moved =
      Core().GetLayersDrawingManager()->GetGpsLayerManager()->GetMarkerScreenRect();
  const int mx = int((moved.left + moved.right) / 2), my = int((moved.top + moved.bottom) / 2);
  source_->PostMouse(ET_LBUTTONDOWN, mx, my);
  Turn();
  EXPECT_EQ(1, Core().GetMapViewer()->IsFollowingPosition());
  EXPECT_EQ(State(), MapScreenState::KeyDown);
  source_->PostMouse(ET_LBUTTONUP, mx, my);
  Turn();
  Map()->OnKeyUp(5);
}

// The marker shows only while its switch reads "on"; any other text is off.
TEST_F(MapScreenTest, TheReceiverMarkerIsHiddenUnlessItsSwitchIsOn) {
  AddSite();
  receiver_ = MapControl::ReceiverPositionRecord{47.001, 19.004, 200.0, 4};
  for (const wchar_t* value : {L"off", L"", L"yes"}) {
    SetSetting("Stng/Maps/Draw/IsShowGpsPos", value);
    ShowMap();
    Turn(1000);
    EXPECT_TRUE(std::isnan(Core().GetLayersDrawingManager()->GetGpsLayerManager()->GetMarkerScreenRect().left))
        << "\"" << Util::WideToUtf8(value) << "\"";
    world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  }
  SetSetting("Stng/Maps/Draw/IsShowGpsPos", L"on");
  ShowMap();
  Turn(1000);
  EXPECT_FALSE(std::isnan(Core().GetLayersDrawingManager()->GetGpsLayerManager()->GetMarkerScreenRect().left));
}

// Distinct colours of a rectangle of the frame.
int ColoursIn(int left, int top, int right, int bottom) {
  std::set<unsigned> seen;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const CGUIColor c = KitScreenshot::ReadPixel(x, y);
      seen.insert(unsigned(c.r) << 16 | unsigned(c.g) << 8 | c.b);
    }
  return int(seen.size());
}

TEST_F(MapScreenTest, ACoGoPreviewShowsItsModeImageAndHidesTheReceiverMarker) {
  AddSite();
  receiver_ = MapControl::ReceiverPositionRecord{47.001, 19.004, 200.0, 4};
  MapControl::CMapController controller{MapControl::MapControllerServices{}};
  MapControl::CMapController* const previous = MapControl::GetMapController();
  MapControl::SetMapController(&controller);
  ShowMap();
  Turn(1000);
  Cartavel::IGpsLayerManager& gps = *Core().GetLayersDrawingManager()->GetGpsLayerManager();
  ASSERT_FALSE(std::isnan(gps.GetMarkerScreenRect().left)) << "the view mode shows the receiver";
  // The mode image's place: the top right corner inside the side margin.
  const CGUIRect map = Map()->GetMapControl()->GetAbsRect();
  const ImageResourceRef claim(MapControl::kMapPreviewImageId);  // loaded to be measured
  const int width = int(CGfxWrap::GetInstance()->GetImgWidth(MapControl::kMapPreviewImageId));
  const int height = int(CGfxWrap::GetInstance()->GetImgHeight(MapControl::kMapPreviewImageId));
  ASSERT_GT(width, 0);
  const int right = int(map.x2) - 80, top = int(map.y1) + 1;
  EXPECT_EQ(1, ColoursIn(right - width, top, right, top + height)) << "no mode image in the view mode";

  controller.BeginCoGo();
  ASSERT_TRUE(controller.IsCoGoActive());
  Turn(1000);
  EXPECT_TRUE(std::isnan(gps.GetMarkerScreenRect().left)) << "a fixed position, yet no marker in the preview";
  EXPECT_GT(ColoursIn(right - width, top, right, top + height), 1) << "the preview's image at the top right";

  controller.EndCoGo();
  Turn(1000);
  EXPECT_FALSE(std::isnan(gps.GetMarkerScreenRect().left)) << "back in the view mode the marker returns";
  MapControl::SetMapController(previous);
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

// The map hides the top bar under its own bottom line; giving it back is the manager's work on
// every switch, so the screen's own leave leaves it as it is.
TEST_F(MapScreenTest, LeavingGivesTheTopBarBackThroughTheManagerOnly) {
  auto* bar = new CGUICompositeObject(&world_->Window(), 0, 0, 800, 40, NO_HANDLE);
  world_->Window().SetStatusBar(bar);
  AddSite();
  ShowMap();
  ASSERT_EQ(GetStatusBar(), bar);
  ASSERT_TRUE(bar->IsInvisible());
  Map()->OnDeactivate();
  EXPECT_TRUE(bar->IsInvisible()) << "the screen showed the bar itself";
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  EXPECT_FALSE(bar->IsInvisible()) << "the next screen has its bar";
  world_->Window().SetStatusBar(nullptr);
  delete bar;
}

// A map that was left keeps taking the database's events: a change made meanwhile is applied to
// the shown shapes, and the next visit shows it without reading the map again.
TEST_F(MapScreenTest, AChangeWhileTheMapIsAwayIsShownOnTheNextVisitWithoutARead) {
  AddSite();
  ShowMap();
  MapScreen* map = Map();
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  EXPECT_TRUE(model_->mapLoaded) << "a left map still queues the events";
  EXPECT_EQ(0, model_->fullReload.load()) << "nothing changed yet";
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  ASSERT_EQ(Map(), map) << "the cached screen";
  Turn();
  EXPECT_NE(State(), MapScreenState::LayersLoading) << "nothing changed: no read";
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Ready; }));

  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  AddPoint(L"D", 47.001, 19.003);
  EXPECT_EQ(0, model_->fullReload.load()) << "the event is queued, not turned into a full read";
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  Turn();
  EXPECT_NE(State(), MapScreenState::LayersLoading) << "the change came as an event: no read";
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Ready; })) << Map()->GetErrorText();
  Turn();
  EXPECT_EQ(4u, Core().GetRenderCounters()->GetPointCount());
}

// The events' timer applies what the model queued whatever the machine's state: an event queued
// just before a reload is applied while the shapes load, and the filled map shows its point once.
TEST_F(MapScreenTest, AnEventQueuedBeforeAReloadIsAppliedWhileTheShapesLoad) {
  AddSite();
  ShowMap();
  MapScreen* map = Map();
  std::promise<void> release;
  HoldLoader(map, release);
  if (HasFatalFailure()) return;
  AddPoint(L"D", 47.001, 19.003);
  ASSERT_EQ(1u, model_->eventQueue.Size()) << "queued for the next tick";
  map->GetController().RaiseKeyDown(16);
  const auto state = [map] { return map->GetController().GetState(); };
  ASSERT_TRUE(TurnUntil([&] { return state() == MapScreenState::ShapesLoading || state() == MapScreenState::Error; }));
  ASSERT_EQ(state(), MapScreenState::ShapesLoading) << map->GetErrorText();
  map->ApplyDatabaseEvents();
  EXPECT_EQ(0u, model_->eventQueue.Size()) << "applied while the shapes load";
  release.set_value();
  ASSERT_TRUE(TurnUntil([&] { return state() == MapScreenState::Ready || state() == MapScreenState::Error; }));
  EXPECT_EQ(state(), MapScreenState::Ready) << map->GetErrorText();
  map->ApplyDatabaseEvents();
  Turn();
  EXPECT_EQ(4u, Core().GetRenderCounters()->GetPointCount());
}

// A read cancelled by the surveyor may leave the control with the previous map's shapes, or none,
// while the load already made another map current: the next visit reads the map in full.
TEST_F(MapScreenTest, ACancelledReadIsReadInFullOnTheNextVisit) {
  AddSite();
  // Enough points that the read is still under way when the cancel reaches the loader.
  for (int i = 0; i < 1500; ++i) AddPoint(L"P" + std::to_wstring(i), 47.0 + i * 1e-5, 19.0 + i * 1e-5);
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  MapScreen* map = Map();
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::ShapesLoading; }));
  const CGUICommandPtr cancel = map->GetBottomLineButtons().left.command;
  ASSERT_TRUE(cancel);
  cancel->Do();
  // The screen goes back on a cancel: its state is read from the cached screen itself.
  const auto state = [map] { return map->GetController().GetState(); };
  ASSERT_TRUE(TurnUntil([&] { return state() != MapScreenState::ShapesLoading && state() != MapScreenState::MapControlFilling; }));
  if (state() == MapScreenState::Ready) GTEST_SKIP() << "the read ended before the cancel was seen";
  EXPECT_NE(world_->CurrentId(), MapScreen::kScreenId) << "a cancel goes back";
  EXPECT_EQ(1, model_->fullReload.load());
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  EXPECT_EQ(Map(), map) << "the cached screen";
  Turn();
  EXPECT_EQ(State(), MapScreenState::LayersLoading) << "the next visit reads the map again";
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Ready; })) << Map()->GetErrorText();
}

// The layer step makes the renderer's layers anew, so the previous map's shapes go with them, and
// nothing enters the renderer while the shapes are read: the points come with the fill.
TEST_F(MapScreenTest, TheLayerStepEmptiesTheRendererAndThePointsComeWithTheFill) {
  std::vector<uuid> points;
  for (int i = 0; i < 3; ++i) points.push_back(AddPoint(L"P" + std::to_wstring(i), 47.0 + i * 1e-3, 19.0 + i * 1e-3));
  ShowMap();
  MapScreen* map = Map();
  const auto shown = [map](const uuid& id) {
    const Cartavel::ShapeId shape = MapControl::ToShapeId(id);
    return map->GetMapControl()->GetCore()->GetLayersDrawingManager()->FindShapeById(&shape) != nullptr;
  };
  ASSERT_TRUE(std::all_of(points.begin(), points.end(), shown));
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  Turn();
  model_->fullReload = 1;
  // The loader is held, so the screen waits in its reading state.
  std::promise<void> release;
  HoldLoader(map, release);
  if (HasFatalFailure()) return;
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  ASSERT_EQ(map, Map());
  const auto state = [map] { return map->GetController().GetState(); };
  ASSERT_TRUE(TurnUntil([&] { return state() == MapScreenState::ShapesLoading || state() == MapScreenState::Error; }));
  ASSERT_EQ(state(), MapScreenState::ShapesLoading) << map->GetErrorText();
  Turn();
  EXPECT_EQ(10, Core().GetLayersDrawingManager()->GetStandardVectorLayersManager()->GetLayerCount());
  EXPECT_TRUE(std::none_of(points.begin(), points.end(), shown)) << "the layers were made anew before the read";
  release.set_value();
  ASSERT_TRUE(TurnUntil([&] { return state() == MapScreenState::Ready || state() == MapScreenState::Error; }));
  EXPECT_EQ(state(), MapScreenState::Ready) << map->GetErrorText();
  EXPECT_TRUE(std::all_of(points.begin(), points.end(), shown));
}

// The loader refuses the shapes' load only while two commands wait behind a running one, all of
// them runs of the screen's adapter: the screen stays in its loading state, and the run that
// goes on ends it with the map shown.
TEST_F(MapScreenTest, ALoadTheLoaderRefusesLeavesTheScreenLoading) {
  AddSite();
  ShowMap();
  MapScreen* map = Map();
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  Turn();
  model_->fullReload = 1;
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  ASSERT_TRUE(map->GetLoader().Post(boost::make_shared<Util::CommandWithDelegate>([&, released] {
    started.set_value();
    released.wait();
    map->GetAdapter().Run();
  })));
  started.get_future().wait();
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(map->GetLoader().Post(boost::make_shared<Util::CommandWithDelegate>([] {})));
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  ASSERT_EQ(map, Map());
  const auto state = [map] { return map->GetController().GetState(); };
  ASSERT_TRUE(TurnUntil([&] { return state() == MapScreenState::ShapesLoading || state() == MapScreenState::Error; }));
  for (int i = 0; i < 5; ++i) Turn();
  EXPECT_EQ(world_->CurrentId(), MapScreen::kScreenId) << "a refused load does not send the screen back";
  EXPECT_EQ(state(), MapScreenState::ShapesLoading);
  release.set_value();
  ASSERT_TRUE(TurnUntil([&] { return state() == MapScreenState::Ready || state() == MapScreenState::Error; }));
  EXPECT_EQ(state(), MapScreenState::Ready) << map->GetErrorText();
  EXPECT_EQ(world_->CurrentId(), MapScreen::kScreenId);
  Turn();
  EXPECT_EQ(3u, Core().GetRenderCounters()->GetPointCount());
}

// A read of the shapes that fails ends the screen's busy mark with the error itself, not only
// when a screen switch (here the error's report) happens to end it.
TEST_F(MapScreenTest, AShapeReadErrorLeavesTheInterfaceIdle) {
  AddSite();
  ShowMap();
  MapScreen* map = Map();
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  Turn();
  model_->fullReload = 1;
  std::vector<bool> marks;
  CKP4BaseScreen::SetBusyListener([&marks](bool on) { marks.push_back(on); });
  struct ListenerGone {
    ~ListenerGone() { CKP4BaseScreen::SetBusyListener(nullptr); }
  } listenerGone;
  std::promise<void> release;
  HoldLoader(map, release);
  if (HasFatalFailure()) return;
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  ASSERT_EQ(map, Map());
  const auto state = [map] { return map->GetController().GetState(); };
  ASSERT_TRUE(TurnUntil([&] { return state() == MapScreenState::ShapesLoading || state() == MapScreenState::Error; }));
  ASSERT_EQ(state(), MapScreenState::ShapesLoading) << map->GetErrorText();
  ASSERT_TRUE(TurnUntil([&] { return !marks.empty() && marks.back(); })) << "busy while the shapes are read";
  // The shapes' table is gone for the read; it is put back once the error is in.
  const auto exec = [this](const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(SiteFile().string().c_str(), &db));
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
  };
  ASSERT_EQ(SQLITE_OK, exec("ALTER TABLE [GeometryObjects] RENAME TO [GeometryObjectsAway]"));
  release.set_value();
  const bool failed = TurnUntil([&] { return state() == MapScreenState::Error; });
  const std::string shown = map->GetErrorText();
  ASSERT_EQ(SQLITE_OK, exec("ALTER TABLE [GeometryObjectsAway] RENAME TO [GeometryObjects]"));
  ASSERT_TRUE(failed) << shown;
  EXPECT_EQ(shown, "Can't get points from db");
  // Read as the error is in, before its report's screen comes up.
  ASSERT_FALSE(marks.empty());
  EXPECT_FALSE(marks.back()) << "the error ends the busy mark";
}

// Destroying the screen lets the loads still waiting on its loader go unrun: only the running one
// is asked to stop and waited for.
TEST_F(MapScreenTest, DestroyingTheScreenReleasesWaitingLoadsUnrun) {
  AddSite();
  ShowMap();
  MapScreen* map = Map();
  std::promise<void> started;
  ASSERT_TRUE(map->GetLoader().Post(boost::make_shared<Util::CommandWithDelegate>([&started, map] {
    started.set_value();
    while (!map->GetAdapter().IsCancelRequested()) std::this_thread::yield();
  })));
  started.get_future().wait();
  const auto ran = std::make_shared<std::atomic<bool>>(false);
  ASSERT_TRUE(map->GetLoader().Post(boost::make_shared<Util::CommandWithDelegate>([ran] { *ran = true; })));
  world_.reset();
  EXPECT_FALSE(*ran);
}

// The map control is filled in one wait step behind "Filling map..." and the waiting bottom
// line (no "Cancel"): the layer step has taken the previous map away, and the step puts the whole
// new map in. Leaving before the step leaves the state as it is, and the step ends it on the next
// visit.
TEST_F(MapScreenTest, TheMapControlIsFilledInOneStepAndLeavingDoesNotEndTheFill) {
  std::vector<uuid> points;
  for (int i = 0; i < 640; ++i) points.push_back(AddPoint(L"P" + std::to_wstring(i), 47.0 + i * 1e-5, 19.0 + i * 1e-5));
  ShowMap();
  MapScreen* map = Map();
  const auto state = [map] { return map->GetController().GetState(); };
  const auto shown = [map](const uuid& id) {
    const Cartavel::ShapeId shape = MapControl::ToShapeId(id);
    return map->GetMapControl()->GetCore()->GetLayersDrawingManager()->FindShapeById(&shape) != nullptr;
  };
  const auto whole = [&] { return std::all_of(points.begin(), points.end(), shown); };
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left while filling" : "stayed");
    ASSERT_EQ(world_->CurrentId(), MapScreen::kScreenId);
    EXPECT_TRUE(map->OnKeyDown(16));
    ASSERT_TRUE(TurnUntil([&] { return state() != MapScreenState::LayersLoading && state() != MapScreenState::ShapesLoading; }));
    ASSERT_EQ(state(), MapScreenState::MapControlFilling);
    EXPECT_TRUE(std::none_of(points.begin(), points.end(), shown)) << "the layers were made anew";
    const BottomLineButtons& line = map->GetBottomLineButtons();
    EXPECT_EQ(line.left.caption.ToWide(), L"Back");
    EXPECT_FALSE(line.left.command) << "no Cancel while the map control fills";
    if (leave) {
      world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
      EXPECT_EQ(state(), MapScreenState::MapControlFilling) << "leaving has no row here";
      world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
      ASSERT_EQ(Map(), map) << "the cached screen";
    }
    Turn();
    ASSERT_TRUE(TurnUntil([&] { return state() != MapScreenState::MapControlFilling; }));
    EXPECT_TRUE(state() == MapScreenState::Initialized || state() == MapScreenState::Ready) << map->GetErrorText();
    EXPECT_TRUE(whole()) << "the step put every point in";
    ASSERT_TRUE(TurnUntil([&] { return state() == MapScreenState::Ready; }));
  }
}

// The action key on the selected point opens the point editor on the map's current object; a
// point the map can no longer read is the map screen's error, and nothing is posted.
TEST_F(MapScreenTest, TheActionKeyOnAPointTheMapCannotReadIsTheScreensError) {
  const uuid gone = AddPoint(L"A", 47.000, 19.000);
  AddPoint(L"B", 47.004, 19.006);
  MapControl::CMapController controller{MapControl::MapControllerServices{}};
  struct Installed {
    explicit Installed(MapControl::CMapController* c) { MapControl::SetMapController(c); }
    ~Installed() { MapControl::SetMapController(nullptr); }
  } installed(&controller);
  model_->SetSelectedObjectId(SCREEN_MODEL::Ids::FromStorageOrder(gone));
  ShowMap();
  Cartavel::ShapeId selected{};
  ASSERT_FALSE(Core().GetLayersDrawingManager()->GetSelectedShapeId(&selected)->IsNil());
  // The map file loses its coordinate table behind the map's back: the point can no longer be read.
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(SiteFile().string().c_str(), &db));
  const int renamed = sqlite3_exec(db, "ALTER TABLE [Coords] RENAME TO [CoordsGone]", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_EQ(SQLITE_OK, renamed);
  EXPECT_TRUE(Map()->OnKeyDown(1));
  EXPECT_EQ(State(), MapScreenState::Error);
  EXPECT_NE(Map()->GetErrorText().find("Required point info not found in database"), std::string::npos)
      << Map()->GetErrorText();
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands()) << "nothing posted";
}

// The selected point's layer is looked up in the store as the map comes up: a layer the store
// cannot read is the screen's error; a selected point that is gone leaves the map usable.
TEST_F(MapScreenTest, TheSelectedPointsLayerIsReadFromTheStoreAsTheMapComesUp) {
  const uuid kept = AddPoint(L"A", 47.000, 19.000);
  const uuid gone = AddPoint(L"B", 47.004, 19.006);
  ASSERT_TRUE(Run(factory->GetShapeCommands()->DeleteShape(gone)));
  model_->SetSelectedObjectId(SCREEN_MODEL::Ids::FromStorageOrder(gone));
  ShowMap();
  EXPECT_EQ(State(), MapScreenState::Ready) << Map()->GetErrorText();
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);

  // The point's layer becomes one the map does not have; the file is put right afterwards.
  const auto exec = [this](const std::string& sql, std::string* value = nullptr) {
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(SiteFile().string().c_str(), &db));
    const int rc = sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** cells, char**) {
          if (out) *static_cast<std::string*>(out) = cells[0] ? cells[0] : "";
          return 0;
        },
        value, nullptr);
    sqlite3_close(db);
    return rc;
  };
  std::string layer;
  ASSERT_EQ(SQLITE_OK, exec("SELECT quote([Layer]) FROM [GeometryObjects] WHERE [Name]='A'", &layer));
  model_->SetSelectedObjectId(SCREEN_MODEL::Ids::FromStorageOrder(kept));
  model_->fullReload = 1;
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  // Moved once the shapes are read, so that only the look-up of the selected point meets it.
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::MapControlFilling; }));
  ASSERT_EQ(SQLITE_OK, exec("UPDATE [GeometryObjects] SET [Layer]=randomblob(16) WHERE [Name]='A'"));
  const bool failed = TurnUntil([this] { return State() == MapScreenState::Error; });
  const std::string shown = Map()->GetErrorText();
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  ASSERT_EQ(SQLITE_OK, exec("UPDATE [GeometryObjects] SET [Layer]=" + layer + " WHERE [Name]='A'"));
  ASSERT_TRUE(failed) << shown;
  EXPECT_EQ(shown, "Can't read layer information");
}

// The error is told by the handler whose raise throws it, with the unhandled-exception message;
// the screen puts nothing of its own in its place: the bottom line stays the waiting one.
TEST_F(MapScreenTest, AnErrorIsReportedByTheMessageScreen) {
  ASSERT_TRUE(messageStandIn);
  rendererMissing_ = true;
  TestSupport::LogCapture log;
  world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
  ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Error; }));
  EXPECT_EQ(Map()->GetErrorText(), "Can't create map control core");
  EXPECT_EQ(log.TextNow().find(L"no map renderer"), std::wstring::npos) << log.TextNow();
  const BottomLineButtons& line = Map()->GetBottomLineButtons();
  EXPECT_EQ(line.left.caption.ToWide(), L"Back");
  EXPECT_FALSE(line.left.command) << "the waiting line's inert Back";
  EXPECT_FALSE(line.right.command);
  EXPECT_FALSE(Map()->IsCacheable());
  EXPECT_TRUE(Map()->OnKeyDown(2)) << "keys are swallowed";
  Turn();
  Keep("203-error");
  // The handler that caught the error reports it: the message screen with its way out.
  ASSERT_TRUE(TurnUntil([this] {
    CKP4BaseScreen* shown = world_->Manager().GetCurrentScreen();
    return shown && shown->GetScreenId() == Commands::kMessageScreenId;
  }));
  auto* report = dynamic_cast<Commands::MessageParameters*>(
      world_->Manager().GetCurrentScreen()->GetScreenArgs().get());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->caption.ToWide(), L"Unhandled exception");
  EXPECT_NE(report->message.ToWide().find(L"Can't create map control core"), std::wstring::npos);
}

// Every drawing call of the renderer's back end fails.
class FailingRender : public Cartavel::IRender {
 public:
  void Release() override {}
  bool BeginFrame() override { return false; }
  bool EndFrame() override { return false; }
  bool SetColor(std::uint32_t) override { return false; }
  bool SetPointSize(float) override { return false; }
  bool MultMatrix(const float*) override { return false; }
  bool SetLineWidth(float) override { return false; }
  void SetImage(Cartavel::IImageHandle*) override {}
  Dll::Result PushMatrix() override { return Dll::Result(1, "push failed"); }
  Dll::Result PopMatrix() override { return Dll::Result(1, "pop failed"); }
  Dll::Result DrawImage(float, float, float, float) override { return Dll::Result(1, "image failed"); }
  bool DrawPrimitives(int, const OpenGL::Vertex2*, int) override { return false; }
  bool SetTextColor(std::uint32_t) override { return false; }
  bool SetFont(int) override { return false; }
  bool DrawText(float, float, const wchar_t*) override { return false; }
  bool MeasureText(const wchar_t*, int, float*, float*) override { return false; }
};

// A frame that fails stops the screen's work on the map and is reported; no text of the screen's
// own is written over the map.
TEST_F(MapScreenTest, AFailedFrameClearsTheWorkingFlagAndWritesNothingOverTheMap) {
  ASSERT_TRUE(messageStandIn);
  AddSite();
  ShowMap();
  ASSERT_TRUE(Map()->IsCacheable());
  FailingRender failing;
  Core().GetRenderConfig()->SetHost(MapControl::MakeHostRecord(&MapControl::ProgramTextProvider(), &failing));
  MapScreen* const map = Map();
  map->GetMapControl()->InvalidateArea();
  Turn();
  EXPECT_FALSE(map->IsCacheable());
  EXPECT_EQ(map->GetErrorText(), "");
  ASSERT_TRUE(TurnUntil([this] {
    CKP4BaseScreen* shown = world_->Manager().GetCurrentScreen();
    return shown && shown->GetScreenId() == Commands::kMessageScreenId;
  }));
}

// The map is a status-bar screen: coming up, it shows a pending overheat notice once.
TEST_F(MapScreenTest, APendingOverheatNoticeIsTakenWhenTheMapComesUp) {
  TestStatusDevices devices;
  SetStatusBarDevices(&devices);
  devices.state.uiStarted.store(true);
  devices.state.overheatMessagePending.store(1);
  AddSite();
  ShowMap();
  EXPECT_EQ(devices.state.overheatMessagePending.load(), 0);
  SetStatusBarDevices(nullptr);
}

// A shown background with no file named is no background: the map's folder is no tile database,
// so the map switches the background off in the settings.
TEST_F(MapScreenTest, AShownBackgroundWithoutAFileIsSwitchedOff) {
  AddSite();
  SetSetting("Stng/Maps/Draw/IsBackgroundVisible", L"on");
  SetSetting("Stng/Maps/Draw/BackgroundFilename", L"");
  TestSupport::LogCapture log;
  ShowMap();
  EXPECT_EQ(Setting("Stng/Maps/Draw/IsBackgroundVisible"), L"off");
  EXPECT_EQ(Setting("Stng/Maps/Draw/BackgroundFilename"), L"");
  EXPECT_EQ(log.TextNow().find(L"background"), std::wstring::npos) << log.TextNow();
}

// A name with a folder in it, either separator, is used as it stands.
TEST_F(MapScreenTest, ABackgroundNamedWithAFolderIsUsedUnchanged) {
  AddSite();
  SetSetting("Stng/Maps/Draw/IsBackgroundVisible", L"on");
  for (const std::wstring name : {L"/data/tiles.db", L"maps\\tiles.db"}) {
    SetSetting("Stng/Maps/Draw/BackgroundFilename", name);
    EXPECT_EQ(MapScreen::GetBackgroundImagePath(), name);
  }
  SetSetting("Stng/Maps/Draw/BackgroundFilename", L"tiles.db");
  EXPECT_NE(MapScreen::GetBackgroundImagePath(), L"tiles.db") << "a bare name lies in the map's folder";
  SetSetting("Stng/Maps/Draw/IsBackgroundVisible", L"off");
  EXPECT_EQ(MapScreen::GetBackgroundImagePath(), L"");
}

TEST_F(MapScreenTest, ACoGoResultHandedToTheMapIsPreviewedOnIt) {
  AddSite();
  MapControl::CMapController controller;
  // The program's controller for this test only, also when an assertion ends it early.
  struct Installed {
    explicit Installed(MapControl::CMapController* c) { MapControl::SetMapController(c); }
    ~Installed() { MapControl::SetMapController(nullptr); }
  } installed(&controller);
  const auto point = [](const std::wstring& name, double lat, double lon) {
    MapControl::NamedPoint p;
    p.name = name;
    p.coordinate.SetLatitude(lat).SetLongitude(lon).SetHeight(0);
    p.coordinate.Keys = {CS::Wgs84SystemKey, L"$"};
    return p;
  };
  receiver_ = MapControl::ReceiverPositionRecord{47.001, 19.004, 200.0, 4};
  // A visit in "AutoFit" leaves the cached map fitting its content.
  ShowMap();
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  // As a CoGo screen hands its result over: the mode first, then the selection.
  MapControl::MapSelection selection;
  selection.taskCode = Cartavel::CoGoObjectKind::Direct;
  selection.first = {point(L"T", 47.002, 19.004)};
  selection.second = {point(L"S", 47.001, 19.001)};
  controller.BeginCoGo();
  ASSERT_TRUE(controller.IsCoGoActive());
  controller.GetCoGoState().Selection() = selection;
  ShowMap();
  Keep("203-cogo");
  // The fit frames the preview (its two markers), which leaves the site's corners outside.
  EXPECT_EQ(2, Core().GetRenderCounters()->GetPointCount()) << "the two CoGo markers";
  const auto markerPlaced = [this] {
    Turn(1000);
    return !std::isnan(Core().GetLayersDrawingManager()->GetGpsLayerManager()->GetMarkerScreenRect().left);
  };
  EXPECT_FALSE(markerPlaced()) << "the preview hides the receiver's position";

  // Leaving ends the preview; the next visit shows the map and the receiver again.
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  EXPECT_FALSE(controller.IsCoGoActive());
  ShowMap();
  EXPECT_TRUE(markerPlaced());
  EXPECT_EQ(4, Core().GetRenderCounters()->GetPointCount()) << "the site and the receiver";
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
}

// An offset survey's result shown on a map screen not shown before (no auto-scale mode applied
// yet): the view frames the two measured points, 10 m apart, and the result 5 m from P2.
TEST_F(MapScreenTest, APreviewOnTheFirstShowFramesItsPoints) {
  MapControl::CMapController controller;
  struct Installed {
    explicit Installed(MapControl::CMapController* c) { MapControl::SetMapController(c); }
    ~Installed() { MapControl::SetMapController(nullptr); }
  } installed(&controller);
  const auto point = [](const std::wstring& name, double lat, double lon) {
    MapControl::NamedPoint p;
    p.name = name;
    p.coordinate.SetLatitude(lat).SetLongitude(lon).SetHeight(0);
    p.coordinate.Keys = {CS::Wgs84SystemKey, L"$"};
    return p;
  };
  MapControl::MapSelection selection;
  selection.taskCode = 3;
  selection.second = {point(L"P1", 47.001, 19.001), point(L"P2", 47.00109, 19.001)};
  selection.first = {point(L"P3", 47.00109, 19.001066)};
  controller.BeginCoGo();
  ASSERT_TRUE(controller.IsCoGoActive());
  controller.GetCoGoState().Selection() = selection;
  ShowMap();
  Keep("203-offset-preview");
  // The viewer's width is a share of the world's: some 30 m, not the whole world (1.67).
  EXPECT_LT(VisibleWidth(), 2e-6) << "framed at street scale";
  EXPECT_GT(VisibleWidth(), 2e-7);
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
}

TEST_F(MapScreenTest, TheYqCommandColumnShowsTheMapsBigIcons) {
  SetSetting("Stng/Maps/Draw/DebugParameters/UiStyle", L"YQ");
  ShowMap();
  // Points list, layers and view attributes, below the controller's main button.
  const struct {
    const char* id;
    int image;
  } rows[] = {{"MapRightButton:1", 887}, {"MapRightButton:2", 886}, {"MapRightButton:3", 889},
              {"MapRightButton:4", 884}};
  for (const auto& row : rows) {
    const MapControl::LayerIconButton* button = ButtonById(*Map(), row.id);
    ASSERT_NE(button, nullptr) << row.id;
    EXPECT_EQ(row.image, button->GetImage(0)) << row.id;
  }
}

// Shown again, the screen makes a new interface object, which the control drops for the one it
// has: the automation still finds the buttons the control shows, under both kinds of id.
TEST_F(MapScreenTest, AShownAgainMapListsTheButtonsOfTheControlsInterface) {
  ShowMap();
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
  ShowMap();
  for (const char* id : {"MapLayerButton:0", "MapCommandButton:0", "MapRightButton:0", "MapLeftButton:0"}) {
    auto* found = dynamic_cast<const MapControl::LayerIconButton*>(Map()->FindAutoTestObject(id));
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(found->GetParent(), Map()->GetMapControl()) << id << " is a button the control shows";
  }
  world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
}

}  // namespace
