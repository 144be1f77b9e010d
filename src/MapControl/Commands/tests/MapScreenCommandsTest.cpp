// The map-screen commands over the real settings model, a real map behind the map data access,
// the kit's command queue and recording screen services; the renderer's layers are fakes.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Cartavel/IController.h"
#include "Cartavel/IMapControlCore.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Core/tests/CoreTestKit.h"
#include "FakeRendererLayers.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Commands/DrawScreenCommand.h"
#include "MapControl/Commands/LayerVisibilitySwitchingCommand.h"
#include "MapControl/Commands/MapScreenCommands.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "MapControl/Commands/RaiseMapScreenEventCommand.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "MapControl/Loading/MapControlDatabaseAdapter.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using namespace _MapAnticorruptionLayer_;

// What the layer commands need of the renderer: its vector layers.
class FakeDrawingManager : public Cartavel::ILayersDrawingManager {
 public:
  // Apart from the standard layers manager, the getters answer null, zero or the caller's own out
  // object unchanged, and the setters do nothing. A command that comes to need more of the
  // renderer needs more of this fake.
  Cartavel::ICoGoVectorLayersManager* GetCoGoVectorLayersManager() override { return nullptr; }
  Cartavel::IStandardVectorLayersManager* GetStandardVectorLayersManager() override { return &layers; }
  Cartavel::IGpsLayerManager* GetGpsLayerManager() override { return nullptr; }
  Cartavel::MarshaledEvent* GetSelectionChangedEvent() override { return nullptr; }
  Cartavel::ShapeId* GetCurrentMapId(Cartavel::ShapeId* out) override { return out; }
  void SetCurrentMapId(const Cartavel::ShapeId*) override {}
  double GetSnapRadius() override { return 0; }
  void SetSnapRadius(const double*) override {}
  Cartavel::ShapeId* GetSelectedShapeId(Cartavel::ShapeId* out) override { return out; }
  Dll::Result& SelectShapeById(Dll::Result& out, const Cartavel::ShapeId*) override { return out; }
  void SetDesiredBasicPresentationQuadSizeAbs(float) override {}
  void SetAdditionalPresentationQuadSizeMultiplier(float) override {}
  void SetMovingModeQuadSizeMultiplier(float) override {}
  void SetZoomingModeQuadSizeMultiplier(float) override {}
  void SetLodShiftThreashold(std::int32_t) override {}
  Cartavel::CoordSystemInfo* GetCoordSystemInfo(Cartavel::CoordSystemInfo* out) override { return out; }
  Dll::Result& RemovePointShape(Dll::Result& out, Cartavel::ISimplePointShape*) override { return out; }
  Cartavel::IAbstractShape* FindShapeById(const Cartavel::ShapeId*) override { return nullptr; }
  Cartavel::ShapeIdRange* GetShapeIds(Cartavel::ShapeIdRange* out, Dll::IAutoReleasePool*) override { return out; }

  // Public so that a test can look at a layer's `visible` after a press.
  // GetStandardVectorLayersManager hands out this same object, so what the toggle writes shows up
  // here.
  MapControlTest::FakeLayers layers;
};

// What the layer commands need of the renderer controller: its fit, which answers `fitResult`.
class FitOnlyController : public Cartavel::IController {
 public:
  // Apart from FitView, the members report success, answer false or do nothing, so a test is
  // touched only by the fits.
  Dll::Result SetHost(void*, Cartavel::HostCallback, Cartavel::HostCallback, Cartavel::HostCallback) override {
    return Dll::Result::Success();
  }
  void SetFitEnabled(bool) override {}
  bool IsTimerEnabled() override { return false; }
  void SetTimerEnabled(bool) override {}
  Dll::Result OnTimer() override { return Dll::Result::Success(); }
  Dll::Result DrawFrame() override { return Dll::Result::Success(); }
  void NoOperation() override {}
  Dll::Result StartZoomIn() override { return Dll::Result::Success(); }
  Dll::Result StartZoomOut() override { return Dll::Result::Success(); }
  Dll::Result StartMoveLeft() override { return Dll::Result::Success(); }
  Dll::Result StartMoveRight() override { return Dll::Result::Success(); }
  Dll::Result StartMoveUp() override { return Dll::Result::Success(); }
  Dll::Result StartMoveDown() override { return Dll::Result::Success(); }
  Dll::Result StopMotion() override { return Dll::Result::Success(); }
  Dll::Result StepLeft() override { return Dll::Result::Success(); }
  Dll::Result StepRight() override { return Dll::Result::Success(); }
  Dll::Result StepUp() override { return Dll::Result::Success(); }
  Dll::Result StepDown() override { return Dll::Result::Success(); }
  Dll::Result ZoomInStep() override { return Dll::Result::Success(); }
  Dll::Result ZoomOutStep() override { return Dll::Result::Success(); }
  Dll::Result MoveBy(float, float) override { return Dll::Result::Success(); }
  Dll::Result EndKeyNavigation() override { return Dll::Result::Success(); }
  Dll::Result CenterOn(const Cartavel::MarshalUnivCoord&) override { return Dll::Result::Success(); }
  // The hook runs before the result is returned, so a test sees the layers at the moment of the
  // fit, even of a fit that is going to fail.
  Dll::Result FitView() override {
    if (onFit) onFit();
    return fitResult;
  }
  void SetPanStep(double, int) override {}

  // Empty by default; FitView then just answers its result.
  std::function<void()> onFit;
  // Success until a test puts a failure in; the new result holds for each later fit, not just the
  // next one.
  Dll::Result fitResult = Dll::Result::Success();
};

// The map control the layer commands reach through the adapter: a core of the fake drawing manager
// and the fit-only controller.
class FakeMapControl : public MapControl::IAdapterMapControl, private Cartavel::IMapControlCore {
 public:
  // The object is its own core through a private base. The method is const but has to hand out a
  // mutable core, so the inner cast picks the base and the const_cast takes the const off.
  // Changing the object through the result is defined as long as the object itself was not
  // declared const.
  Cartavel::IMapControlCore* GetCore() const override {
    return const_cast<Cartavel::IMapControlCore*>(static_cast<const Cartavel::IMapControlCore*>(this));
  }
  void SetMapCoordSystemId(const GUID&) override {}

  // The core hands out the addresses of these two members, so they live exactly as long as the map
  // control and a test can reach them without going through the adapter.
  FakeDrawingManager renderer;
  FitOnlyController controller;

 private:
  // Nothing to free: the core is part of an object that the test keeps on its stack.
  void Release() override {}
  // Private in this class, yet the commands reach it and the overrides below through the
  // IMapControlCore pointer from GetCore.
  Cartavel::IController* GetController() override { return &controller; }
  const Cartavel::ILayersDrawingManager* GetLayersDrawingManager() const override { return &renderer; }
  Cartavel::ILayersDrawingManager* GetLayersDrawingManager() override { return &renderer; }
  const Cartavel::IMapViewer* GetMapViewer() const override { return nullptr; }
  Cartavel::IMapViewer* GetMapViewer() override { return nullptr; }
  const Cartavel::IRenderConfig* GetRenderConfig() const override { return nullptr; }
  Cartavel::IRenderConfig* GetRenderConfig() override { return nullptr; }
  Cartavel::IQuadRoot* GetBackgroundQuadRoot() override { return nullptr; }
  Cartavel::IRenderCounters* GetRenderCounters() override { return nullptr; }
  Cartavel::IImageStorageManager* GetImageStorageManager() override { return nullptr; }
};

// The values a setting took, one per change.
class ValueRecorder : public Settings::IObjectObserver {
 public:
  // The value is read inside the notification, which keeps the passing ones too, such as the
  // "NoFit" of a fit-all press; a read after the command would show just the last.
  void OnChanged(Settings::ISettingObject* object) override { values.push_back(object->GetValue()); }
  std::vector<std::wstring> values;
};

// Gives the table below a maker without arguments. It fits only types with a default constructor;
// rows whose command needs arguments use a lambda instead.
template <class T>
Commands::BasicCommandPtr Make() {
  return Commands::BasicCommandPtr(new T());
}

// Starts the settings model, the kit and the recording screen services for each test, with an own
// model storage for the commands. The map is left to StartMap, called only by the tests that need
// one; without it context_ and factory_ stay null.
class MapScreenCommandsTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    kit_.Start();
    Commands::SetScreenServices(&services_);
    // The source captures the fixture and reads storage_ at each call, so it has to be taken out
    // again before the fixture goes.
    Commands::SetMapScreenModelStorage([this] { return storage_.get(); });
  }
  void TearDown() override {
    // A null source brings the program's storage back. Left installed, it would keep a pointer to
    // a fixture that no longer exists.
    Commands::SetMapScreenModelStorage(nullptr);
    Commands::SetScreenServices(nullptr);
    // The map model unsubscribes from the map data access when it goes.
    storage_.reset();
    // Taken down from the user to what it uses: first the model above, then the access, then the
    // store behind it, and last the kit and the settings. These calls run also after tests that
    // opened no map.
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    kit_.Stop();
    CoreSettingsTest::TearDown();
  }

  // A current map "Site" behind the map data access.
  void StartMap() {
    // The context is kept because a command run by hand, outside ExecuteMapCommand, has to be
    // given it with SetContext.
    context_ = MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    factory_ = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
  }
  // As the kit's queue runs a command: Do, then whatever it posted.
  void Run(CGUICommand* command) {
    // The queue takes the command over, so callers pass a `new` and keep no pointer. Idle runs it
    // before Run returns, and a test can check the effects on the next line.
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
    kit_.Idle();
  }
  // The screens in the order they were switched to since the list was last cleared. Tests compare
  // the whole list, so a second, unwanted switch fails as surely as a wrong one.
  std::vector<int> SwitchedScreens() const {
    std::vector<int> ids;
    for (const auto& s : services_.switches) ids.push_back(s.screenId);
    return ids;
  }

  KitWorld kit_;
  RecordingScreenServices services_;
  std::unique_ptr<ModelStorage> storage_ = std::make_unique<ModelStorage>(nullptr);
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> context_;
  boost::shared_ptr<CommandFactoryX> factory_;
};

// One set of checks runs over a table with a row for each command. The icons and screen ids are
// written out as numbers and not taken from the commands' constants, so a changed constant fails
// here.
TEST_F(MapScreenCommandsTest, EachCommandShowsItsIconAndCaptionAndOpensItsScreen) {
  // Icon 0 and an empty caption are what a command answers that sets neither; an empty `screens`
  // means that the command opens nothing.
  struct Row {
    const char* name;
    std::function<Commands::BasicCommandPtr()> make;
    int icon;
    const char* caption;
    std::vector<int> screens;
  } rows[] = {
      {"points", Make<Commands::ShowMapPointsCommand>, 875, "Points List", {5}},
      {"points big", Make<Commands::ShowMapPointsWithBigIconCommand>, 887, "Points List", {5}},
      {"layers", Make<Commands::EditLayersCommand>, 874, "Layers", {196}},
      {"layers big", Make<Commands::EditLayersWithBigIconCommand>, 886, "Layers", {196}},
      {"attributes", Make<Commands::ViewAttributesCommand>, 878, "View Attributes", {207}},
      {"attributes big", Make<Commands::ViewAttributesWithBigIconCommand>, 889, "View Attributes", {207}},
      {"cursor", Make<Commands::EditCursorMotionCommand>, 884, "Cursor Motion", {29}},
      {"draw", [] { return Commands::BasicCommandPtr(Commands::MakeDrawScreenCommand().get()); }, 885, "Draw", {194}},
      {"fit all", Make<Commands::FitAllCommand>, 0, "", {}},
      {"select", [] { return Commands::BasicCommandPtr(new Commands::SelectPointOnMap(GUID{})); }, 0, "", {}},
  };
  for (const Row& row : rows) {
    // All rows go through the same checks, so the row's name is what tells which command a failure
    // belongs to.
    SCOPED_TRACE(row.name);
    // Without this the switches of the row before would be counted for this one.
    services_.switches.clear();
    const Commands::BasicCommandPtr command = row.make();
    EXPECT_EQ(row.icon, command->GetImage());
    EXPECT_EQ(row.caption, command->GetCaption().Text.ToUtf8());
    EXPECT_TRUE(command->CanExecute());
    // Called straight, not through the queue, to tell a switch made on the spot from one that is
    // only posted.
    command->Execute();
    // The screens' commands are posted, the draw menu's switch is at once.
    EXPECT_EQ(row.icon == 885, !services_.switches.empty());
    // The layers row, for example, has no switch before this call and {196} after it. The draw row
    // already has {194}, and the comparison below shows that no second switch was waiting in the
    // queue.
    kit_.Idle();
    EXPECT_EQ(row.screens, SwitchedScreens());
    for (const auto& s : services_.switches) EXPECT_EQ(Commands::kForward, s.mode);
  }
}

// Stands in for the list screen: the test reads the request the command left in the model and
// calls its callback by hand, as the list would for a chosen point.
TEST_F(MapScreenCommandsTest, ThePointListReturnsToTheMapWithTheChosenPointSelected) {
  Run(new Commands::ShowMapPointsCommand());
  // Taken from the storage that the installed source hands to the command, so this is the very
  // model it filled.
  auto* points = storage_->GetModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  EXPECT_EQ(L"Map Points", points->title);
  EXPECT_EQ(203, points->returnScreenId);
  EXPECT_EQ(L"To Map", points->buttonCaption);
  ASSERT_TRUE(points->selectionCallback);
  // No map is open, so the id names no point; what is checked is that it arrives in the map model
  // unchanged.
  const GUID chosen{7, 8, 9, {1, 2, 3, 4, 5, 6, 7, 8}};
  // The command has already run from the queue. Its callback captures nothing and finds the
  // storage by itself, so it does not need the command to be alive.
  points->selectionCallback(chosen);
  EXPECT_EQ(chosen, storage_->GetModel<SCREEN_MODEL::MapModel>()->selectedObjectId);
}

// Checks first the changes an observer is told of, then what a commit and a rollback leave of
// them.
TEST_F(MapScreenCommandsTest, AutoScaleCommandsWriteTheirModesFitAllTwice) {
  ValueRecorder recorder;
  Settings::IObserverHandler* observers = Settings::GetSettingObjectModel()->GetObserverHandler();
  observers->Subscribe(Commands::kAutoScaleSetting, &recorder);
  Run(new Commands::ZoomOneToOneCommand());
  Run(new Commands::DisableAutoFitCommand());
  Run(new Commands::FitAllCommand());
  // Already "AutoFit": the view is fitted again because the mode went through "NoFit".
  Run(new Commands::FitAllCommand());
  // Taken off while the recorder still exists, since the model was given its address. The writes
  // further down go unrecorded.
  observers->UnsubscribeAll(&recorder);
  // Six writes give five changes. The first fit-all starts from "NoFit", so its own "NoFit"
  // changes nothing and only "AutoFit" is reported; the second starts from "AutoFit" and both its
  // writes are reported.
  EXPECT_EQ((std::vector<std::wstring>{L"OneToOne", L"NoFit", L"AutoFit", L"NoFit", L"AutoFit"}), recorder.values);

  // The writes wait for the screen's commit like every other setting change: a rollback undoes them.
  Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel();
  // True stores the pending changes, false drops them. This commit makes "AutoFit" the value that
  // the rollback below returns to.
  model->CommitChanges(true);
  Run(new Commands::ZoomOneToOneCommand());
  // A pending value is what readers already get, before any commit.
  EXPECT_EQ(L"OneToOne", Settings::GetObjectById(Commands::kAutoScaleSetting)->GetValue());
  model->CommitChanges(false);
  EXPECT_EQ(L"AutoFit", Settings::GetObjectById(Commands::kAutoScaleSetting)->GetValue());
  Run(new Commands::DisableAutoFitCommand());
  // The rollback comes right after a commit and finds nothing pending, so "NoFit" stays.
  model->CommitChanges(true);
  model->CommitChanges(false);
  EXPECT_EQ(L"NoFit", Settings::GetObjectById(Commands::kAutoScaleSetting)->GetValue());
}

// Without a readable layer set (no map open) the icon cannot be told: the read's failure reaches
// the caller, and nothing is logged here.
TEST_F(MapScreenCommandsTest, ALayerButtonWithoutALayerSetFailsItsIconRead) {
  // Left without Init on purpose: GetImage reads the layer set and does not touch the adapter, so
  // it gets as far as the failing read.
  MapControl::MapControlDatabaseAdapter adapter;
  SmartPtr::SharedPtr<Commands::LayerVisibilitySwitchingCommand> button(
      new Commands::LayerVisibilitySwitchingCommand(adapter, 3, 100, 101));
  // Made before the read, so that a line logged during it would be caught.
  const TestSupport::LogCapture mapLog(Util::LogMapScreen);
  try {
    button->GetImage();
    // Reached only if GetImage returns. The try block is used in place of EXPECT_THROW because the
    // exception's text is checked too.
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("Can't read layer", e.what());
  }
  EXPECT_EQ(L"", mapLog.Text());
}

// Follows layer 3 through two presses and a refused fit, comparing the button's image, the stored
// set and the renderer's fake layer along the way.
TEST_F(MapScreenCommandsTest, ALayerButtonShowsTheLayerAsStoredAndTogglesIt) {
  StartMap();
  // Declared before the adapter, and so destroyed after it, because the adapter is given its
  // address.
  FakeMapControl map;
  FakeDrawingManager& renderer = map.renderer;
  MapControl::MapControlDatabaseAdapter adapter;
  // Has to come before the first press: Execute gets both the drawing manager and the map control
  // from the adapter. The callbacks do nothing here, as no load outcome is checked.
  adapter.Init(&map, [](const MapControl::MapLoadOutcome&) {}, [](int) { return false; });
  auto layers = MapControl::ReadCurrentLayerSet();
  (*layers)[3].State.Set(false);
  // The Set above changes only the copy read into memory. This call writes the record, so that
  // GetImage, which reads anew, finds the layer hidden and the first press has to show it.
  MapControl::UpdateLayerRecord((*layers)[3]);

  // The view is fitted after each toggle, to the layers as they are now shown.
  std::vector<bool> shownAtFit;
  // Records the state at the fit itself. If the fit came ahead of the toggle, the second press
  // would record true, and the list could not be {true, false}.
  map.controller.onFit = [&] { shownAtFit.push_back(renderer.layers.layers[3].visible); };
  SmartPtr::SharedPtr<Commands::LayerVisibilitySwitchingCommand> button(
      new Commands::LayerVisibilitySwitchingCommand(adapter, 3, 100, 101));
  EXPECT_EQ("3", button->GetCaption().Text.ToUtf8());
  // The layer is stored as hidden, so the second image, 101, is shown; the first press turns it to
  // 100 and the second back to 101.
  EXPECT_EQ(101, button->GetImage());
  button->Do();
  EXPECT_EQ(100, button->GetImage());
  EXPECT_TRUE(renderer.layers.layers[3].visible);
  EXPECT_TRUE((*MapControl::ReadCurrentLayerSet())[3].State.GetValue());
  button->Do();
  EXPECT_EQ(101, button->GetImage());
  EXPECT_FALSE(renderer.layers.layers[3].visible);
  EXPECT_EQ((std::vector<bool>{true, false}), shownAtFit);
  // A map has layers 0 to 9 and no others.
  SmartPtr::SharedPtr<Commands::LayerVisibilitySwitchingCommand> eleventh(
      new Commands::LayerVisibilitySwitchingCommand(adapter, 10, 100, 101));
  // Index 10 is accepted by the constructor and fails only here, where it is first used on the
  // layer set.
  EXPECT_THROW(eleventh->GetImage(), std::out_of_range);

  // A fit the renderer refuses is the press's failure; the toggle itself stays done.
  map.controller.fitResult = Dll::Result(Dll::ResultCode::Failure, "Invalid operation");
  // Execute and not Do, because Do would report the failure itself instead of letting it out to
  // the test.
  EXPECT_THROW(button->Execute(), std::exception);
  // The second press had left the layer hidden, so a true here can only come from this third
  // toggle, stored before the fit was refused.
  EXPECT_TRUE((*MapControl::ReadCurrentLayerSet())[3].State.GetValue());
}

// Builds the chain the command follows, a point and then a media resource whose ObjID names it,
// and tries the two ids that lead nowhere before the one that works.
TEST_F(MapScreenCommandsTest, AMediaFileSelectsItsPointAndOpensTheMapAnUnknownOneDoesNothing) {
  StartMap();
  auto shape = boost::make_shared<ShapeObject>();
  shape->OType.Set(_DB_Specs_::e_Point);
  shape->Name.Set(L"P1");
  // The layer's id is read from the current map's set, so the point belongs to a layer that
  // exists.
  shape->Layer.Set((*MapControl::ReadCurrentLayerSet())[0].ID.Value);
  CoordObject coordinate;
  coordinate.R1.Set(47.0);
  coordinate.R2.Set(19.0);
  coordinate.R3.Set(100.0);
  coordinate.CoordsType.Set(_DB_Specs_::e_Survey);
  shape->Coords.Value.push_back(coordinate);
  boost::uuids::uuid point{};
  // Fills `point` with the new shape's id, which serves below both as the resource's owner and as
  // the selection expected at the end.
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &point)));
  ResourceObject resource;
  resource.Path.Set(L"/tmp/none.wav");
  resource.ObjID.Set(point);
  resource.OType.Set(_DB_Specs_::e_Media);
  resource.StorePlace.Set(_DB_Specs_::e_FileSystem);
  MapCommandPtr add = factory_->GetResourceCommands()->AddResource_CurMap(resource);
  // The command is run by hand because the new resource's id is read from its events afterwards;
  // the context therefore has to be set here, before Execute.
  add->SetContext(context_.get());
  ASSERT_TRUE(add->Execute());
  // An ASSERT, because element 0 is read on the next line and would not exist in an empty list.
  ASSERT_EQ(1u, add->GetEvents().size());
  const GUID resourceId = ToGuid(add->GetEvents()[0]->GetObjectID());

  SmartPtr::SharedPtr<Commands::SelectPointOnMapBySoundAndSwitchToMapCommand> command(
      new Commands::SelectPointOnMapBySoundAndSwitchToMapCommand());
  command->Execute();  // nil: nothing
  command->SetResourceId(GUID{1, 1, 1, {1}});
  command->Execute();  // not found: nothing
  // Neither try may open the map or move the selection; a nil id in the model means that no point
  // was chosen.
  EXPECT_TRUE(services_.switches.empty());
  EXPECT_EQ(GUID{}, storage_->GetModel<SCREEN_MODEL::MapModel>()->selectedObjectId);

  // The same command object again: the resource is read at each press, so the earlier tries leave
  // no trace in it.
  command->SetResourceId(resourceId);
  command->Execute();
  EXPECT_EQ(ToGuid(point), storage_->GetModel<SCREEN_MODEL::MapModel>()->selectedObjectId);
  // Checked without an Idle in between, so the switch must have been made during Execute. The list
  // holds 203 once: the two tries above added nothing.
  EXPECT_EQ(std::vector<int>{203}, SwitchedScreens());
}

// Keeps the events as text in the order they arrive. An error event also sets the error state, and
// nothing here clears it again.
class RecordingLocalController : public MapScreenStuff::IMapScreenLocalController {
 public:
  void ProcessEvent(const MapScreenStuff::AbortByUserEvent&) override { events.push_back("abort"); }
  void ProcessEvent(const MapScreenStuff::ShapesWereLoadedEvent&) override { events.push_back("loaded"); }
  void ProcessEvent(const MapScreenStuff::ErrorEvent& event) override {
    events.push_back("error " + event.text);
    failed = true;
  }
  bool IsInErrorState() const override { return failed; }
  // Needs at least one event, since back() on an empty vector is undefined. The command asks for
  // the text only in the error state, which is set after an event was added. The prefix tells the
  // machine's text from the event's own.
  std::string GetErrorText() const override { return "machine: " + events.back(); }
  std::vector<std::string> events;
  bool failed = false;
};

// Runs the commands directly on the test's thread, with no loader and no queue between the outcome
// and the machine.
TEST_F(MapScreenCommandsTest, ALoadOutcomeReachesTheMapScreenMachineAsItsEvent) {
  using Kind = MapControl::MapLoadOutcome::Kind;
  RecordingLocalController machine;
  // The error kind is left out of this loop because its command ends in an exception, which is
  // checked separately below.
  for (const Kind kind : {Kind::ShapesWereLoaded, Kind::AbortByUser})
    MapScreenStuff::InnerCommands::MakeMapScreenEventCommand(machine, MapControl::MapLoadOutcome{kind, ""})->Do();
  EXPECT_EQ((std::vector<std::string>{"loaded", "abort"}), machine.events);

  // The error state raises the machine's text out of Execute (the command's Do reports it).
  SmartPtr::SharedPtr<MapScreenStuff::InnerCommands::RaiseErrorCommand> error(
      new MapScreenStuff::InnerCommands::RaiseErrorCommand(
          machine, [] { return MapScreenStuff::ErrorEvent{"Can't read layer"}; }));
  try {
    // The event is delivered first and the state asked afterwards: "error Can't read layer"
    // becomes the last entry, and the machine's text puts "machine: " in front of it.
    error->Execute();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("machine: error Can't read layer", e.what());
  }

  // A null maker becomes an empty std::function. It is called before the controller is reached, so
  // the exception is the function's own and not the machine's, although the machine is still in
  // its error state from the step above.
  SmartPtr::SharedPtr<MapScreenStuff::InnerCommands::RaiseAbortByUserCommand> empty(
      new MapScreenStuff::InnerCommands::RaiseAbortByUserCommand(machine, nullptr));
  EXPECT_THROW(empty->Execute(), std::bad_function_call);
}

}  // namespace
