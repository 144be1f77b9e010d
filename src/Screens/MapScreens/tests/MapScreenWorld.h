/*
 * Builds a whole program around one map screen for each test, and lets the test drive it by hand.
 * SetUp brings up the settings, drawing, input, renderer library and model before the screen
 * manager that uses them, and TearDown takes the screens down first. A test adds its points, calls
 * ShowMap, then calls Turn or TurnUntil and reads the outcome from State, Core or the drawn
 * pixels. Kit time moves only by the manual clock, while the loader thread runs in real time.
 */
#pragma once
// The map screen in the main window, headless: a real map in a temporary data folder, the real
// settings model with the program's catalogue, the real loader thread, libCartavel.so drawing through the program's EGL wrapper, read back. Touches go
// through the kit's input events; keys come as the screen manager hands them to the screen. The
// screen's tests and its benchmark share this world.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "Cartavel/IController.h"
#include "Cartavel/ILayerManagers.h"
#include "Cartavel/IMapControlCore.h"
#include "Cartavel/IMapViewer.h"
#include "Cartavel/IRenderCounters.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Window/tests/render/TestFonts.h"
#include "CurrentMapFixture.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Input/CGUIInputWindows.h"
#include "GuiKit/Input/ScriptedEventSource.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Timers/IKitClock.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/tests/RendererInProgramFolder.h"
#include "Quillet/Quillet.h"
#include "ScreenModel/Map/MapModel.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"
#include "Screens/MapScreens/MapScreen.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/Text/TextConversion.h"

bool MapScreenRegistered();

namespace MapScreenTesting {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;
using MapScreenStuff::MapScreenState;

class MapScreenWorld : public MapAccessTest::CurrentMapTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MapScreenRegistered());
    CurrentMapTest::SetUp();
    // Made before the settings model, which is given a bare pointer to it; TearDown closes the
    // settings first for the same reason.
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    // The skip leaves SetUp here, but gtest still runs TearDown. With drawing_ still false,
    // TearDown then leaves the drawing objects alone and closes just the settings and the map.
    if (!StartProgramDrawing()) GTEST_SKIP() << "headless EGL is not available";
    drawing_ = true;
    CFntWrap::SetInstance(new CFntWrapFreeTypeGL(0));
    LoadTestFonts();
    auto source = std::make_unique<ScriptedEventSource>();
    // Taken before the move below hands the source to the input media; the pointer is good until
    // TearDown deletes that instance.
    source_ = source.get();
    CGUIInputMedia::SetInstance(new CGUIInputWindows(nullptr, std::move(source)));
    CGUITimer::Instance().SetClock(&clock_);
    root_ = std::make_unique<CGUI>(0, 0, 800, 480, 5);
    root_->SetMaxWaitMs(0);
    stack_.SetScreenSize(800, 480);
    library_ = MapRenderTest::LoadRendererFrom(std::wstring(CARTAVEL_LIBRARY_WPATH));
    model_ = std::make_unique<SCREEN_MODEL::MapModel>(MapAccess::GetMapDomainInfo());
    MapScreenEnvironment environment;
    // These functions read the fixture's members when called, so a test can set rendererMissing_
    // or receiver_ after SetUp and the screen sees the change.
    environment.renderer = [this] { return rendererMissing_ ? nullptr : library_.get(); };
    environment.glStack = [this] { return &stack_; };
    environment.model = [this] { return model_.get(); };
    environment.receiverPosition = [this] { return receiver_; };
    ASSERT_EQ(Setting("Stng/Maps/Draw/AutoScale"), L"AutoFit");
    SetMapScreenEnvironment(environment);
    world_ = std::make_unique<ScreenWorld>(root_.get());
    world_->animation = false;
    world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
  }

  void TearDown() override {
    if (drawing_) {
      // The screens go while the model, library and GL stack they reach through the environment
      // still exist.
      world_.reset();
      root_.reset();
      CGUICommandHandler::Instance().RemoveAllCommands();
      SetMapScreenEnvironment(MapScreenEnvironment());
      model_.reset();
      library_.reset();
      // The timer object is a singleton and outlives the fixture, so it must not keep the address
      // of clock_.
      CGUITimer::Instance().SetClock(nullptr);
      CGUIInputMedia::DeleteInstance();
      CFntWrap::DeleteInstance();
      StopProgramDrawing();
    }
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    CurrentMapTest::TearDown();
  }

  uuid AddPoint(const std::wstring& name, double lat, double lon) {
    auto shape = NewShape(_DB_Specs_::e_Point, name, 1);
    // A copy of the coordinates: the changes reach the shape only through the Set below. NewShape
    // must have given at least one entry.
    auto shapeCoords = shape->Coords.GetValue();
    shapeCoords[0].R1.Set(lat);
    shapeCoords[0].R2.Set(lon);
    shape->Coords.Set(shapeCoords);
    uuid id{};
    EXPECT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  // The settings by id, as texts, as the map screen reads and writes them.
  static std::wstring Setting(const std::string& id) { return Commands::GetSettingText(id); }
  static void SetSetting(const std::string& id, const std::wstring& value) { Commands::SetSettingText(id, value); }

  // Three points spread over 0.007 degree of latitude and 0.009 of longitude, about 780 m by 680
  // m, so the map has an extent in both directions.
  void AddSite() {
    AddPoint(L"A", 47.000, 19.000);
    AddPoint(L"B", 47.004, 19.006);
    AddPoint(L"C", 46.997, 19.009);
  }

  // Null while another screen is current. State and Core use the result unchecked, so call them
  // only after the map screen is up.
  MapScreen* Map() { return dynamic_cast<MapScreen*>(world_->Manager().GetCurrentScreen()); }
  MapScreenState State() { return Map()->GetController().GetState(); }
  Cartavel::IMapControlCore& Core() { return *Map()->GetMapControl()->GetCore(); }

  // One loop turn: time, input, queued commands, timers; then a frame.
  void Turn(unsigned ms = 40) {
    // Time moves first, so a timer that falls due within this step can fire in the same turn. At
    // the default 40 ms, 25 turns make one second of kit time.
    clock_.Advance(ms);
    root_->RunOnce();
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  // Turns until the condition holds; the loader runs on its own thread meanwhile.
  template <class Condition>
  bool TurnUntil(Condition condition) {
    // Measured on the real clock, because the loader's work does not follow clock_. A condition
    // that already holds returns without a turn.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Turn();
      std::this_thread::yield();
    }
    return true;
  }
  // Waits for Error as well as Ready, so a failed load ends at once with its text instead of
  // running into the 60 seconds. A failed ASSERT leaves just this function; the calling test goes
  // on.
  void ShowMap() {
    world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(TurnUntil([this] { return State() == MapScreenState::Ready || State() == MapScreenState::Error; }));
    ASSERT_EQ(State(), MapScreenState::Ready) << Map()->GetErrorText();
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
    // Samples 93 rows of 198 pixels. The colour is packed as red, green, blue, so 1, 2, 3 becomes
    // 0x010203.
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
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  ScriptedEventSource* source_ = nullptr;
  ManualKitClock clock_;
  std::unique_ptr<CGUI> root_;
  OglStateStack stack_;
  std::unique_ptr<MapControl::CartavelLibrary> library_;
  std::unique_ptr<SCREEN_MODEL::MapModel> model_;
  std::unique_ptr<ScreenWorld> world_;
};

}  // namespace MapScreenTesting
