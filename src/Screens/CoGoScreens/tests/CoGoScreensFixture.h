/*
 * Builds a whole small program around each CoGo test and takes it down again. MapWorldTest points
 * the program's folders at a fresh directory, starts the settings model, opens the map data and
 * leaves the opener screen showing; CoGoScreensTest adds the coordinate system, the survey and
 * threads for background work. Tests write their input into the settings, open a screen through
 * Show or Open, and read results from the screen, the settings or the map. Setup runs from the
 * folders up to the screens and the survey, and teardown releases the users of a service before
 * the service itself, because they are linked by plain pointers.
 */
#pragma once
// The CoGo screens in the main window over the real settings model (the program's catalogue), a
// temporary data folder with one current map "Site" whose first layer (the survey layer) is in
// UTM zone 33N, the map's systems as the coordinate code's reader and the survey storing into the
// same map.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Screens/Bases/BaseCoGoScreen.h"
#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyMapStore.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace CoGoTest {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;

constexpr int kOpenerId = 11;
// Registration happens as a side effect of initialising this array, before any test runs. Being
// inline, it is one array however many test sources include the header, so each id is registered
// once per program.
inline const bool standIns[] = {RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                                RegisterScreen(kOpenerId, L"Opener", &CreateScreen<DummyScreen>, 8, 0),
                                RegisterScreen(203, L"Map Screen", &CreateScreen<DummyScreen>, 8, 0),
                                RegisterScreen(208, L"Message Screen", &CreateScreen<DummyScreen>, 8, 0)};

class MapWorldTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-maplists-XXXXXX";
    // mkdtemp replaces the X characters in the array itself, which is why the pattern is a
    // writable array and not a pointer to a literal.
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ / "device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ / "program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ / "data").c_str(), 1);
    // Values inherited from the shell would otherwise lead the program to folders outside the
    // temporary one.
    for (const char* name : {"YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_GEODATA_DIR", "YQ_REGISTRY_FILE"}) ::unsetenv(name);
    fs::create_directories(root_ / "device" / "Mounted Volume");
    ::setenv("YQ_GEODATA_DIR", (root_ / "geodata").c_str(), 1);
    // The variables have to be in place first: this and the next call make the path code drop what
    // it worked out from earlier values.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // The settings model gets this handler as a plain pointer, so the handler is made before it
    // and released after the model is closed.
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(standIns[0]);
    models_ = std::make_unique<ModelStorage>(Settings::GetSettingObjectModel());
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    factory_ = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
    layers_ = ReadLayers();
    // A new map brings ten layers of its own; a different count ends the setup here, and
    // googletest then skips the test body.
    ASSERT_EQ(layers_.size(), 10u);
    manager_->SwitchToScreen(168, nullptr, 0);
    manager_->SwitchToScreen(kOpenerId, nullptr, 0);
    RunUntilIdle();
  }
  void TearDown() override {
    // Screens go first, while the models, the map and the settings are still there for them. The
    // folder is removed after the map access and the settings model are closed.
    ScreenWorldTest::TearDown();
    models_.reset();
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    fs::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR", "YQ_GEODATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  // Gives a copy of the layers as they are now, or an empty list when the command fails. A later
  // change to the map does not show in layers_ until this is called again.
  std::vector<LayerObject> ReadLayers() {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    if (!MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers) return {};
    return *layers;
  }
  // Switches to the screen and waits until it has finished loading. The result is null when the
  // screen then showing is not of the requested type. The wait is bounded: at most 50 turns of 100
  // clock units, 5000 in all, after which the screen is returned even if it is still busy.
  template <class Screen>
  Screen* Show(int id, ScreenArgsPtr args = nullptr) {
    manager_->SwitchToScreen(id, std::move(args), 1);
    RunUntilIdle();
    auto* screen = dynamic_cast<Screen*>(Current());
    for (int turn = 0; screen && screen->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) {
      clock_.Advance(100);
      Step();
    }
    return screen;
  }
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  // Runs the button's command directly, without a click and without asking here whether the
  // command can execute; use Greyed to test that.
  void Press(CKP4ButtonControl* button) { Run(button->GetCommand()); }
  // False also covers a button without a command or with one that is not a BasicCommand, so it
  // does not prove that the button can be pressed.
  static bool Greyed(CKP4ButtonControl* button) {
    auto* command = dynamic_cast<Commands::BasicCommand*>(button->GetCommand().get());
    return command && !command->CanExecute();
  }
  fs::path root_;
  std::unique_ptr<ModelStorage> models_;
  boost::shared_ptr<CommandFactoryX> factory_;
  std::vector<LayerObject> layers_;

 private:
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

// Angles are in radians: 0.261799... is 15 degrees, the central meridian of zone 33 (33 * 6 - 183
// = 15).
inline const wchar_t kUtm33Script[] =
    L"<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    L"PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.26179938779914941\" "
    L"PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

// A corner of the site in the UTM plane.
constexpr double kNorth = 5260000.0;
// With the false easting of 500000 this lies 15000 m east of the central meridian on the grid.
constexpr double kEast = 515000.0;

// The survey reads and writes the program's settings model, as in the program.
class ProgramSettings : public SURVEY::ISettingsAccess {
 public:
  std::wstring GetText(const std::string& path) override { return Settings::GetValueTextById(path); }
  void SetText(const std::string& path, const std::wstring& text) override {
    Settings::SetValueTextById(path, text, 0);
  }
  bool IsOn(const std::string& path) override { return Settings::GetValueBoolById(path); }
};

class CoGoScreensTest : public MapWorldTest {
 protected:
  void SetUp() override {
    // Work handed to a worker runs on a thread of its own, joined at the end of the test. The
    // layer tasks hand none: they read the layer as they are built.
    ScreenWork::GuiBoundWork::SetRunner([this](std::function<void()> work) {
      // Work may be handed over from more than one thread, and JoinWorkers empties the same list.
      std::lock_guard<std::mutex> guard(workersLock_);
      workers_.emplace_back(std::move(work));
    });
    MapWorldTest::SetUp();
    CS::SetCoordSysDescriptionReader(&reader_);
    // Needs the maps store that the base setup has opened, and keeps working on it, so it is
    // released before the base teardown clears the holder.
    surveyMap_ = std::make_unique<SURVEY::MapDbSurveyStore>(*MapsDb::MapsStoreHolder::Get());
    SURVEY::SurveyEnvironment environment;
    environment.map = surveyMap_.get();
    environment.coordSystems = surveyMap_.get();
    environment.settings = &settings_;
    // Set before the survey manager is created, so that the manager finds its map, coordinate
    // systems and settings.
    SURVEY::SetSurveyEnvironment(environment);
    // The program's screens always stand over a survey manager, on the survey the settings give.
    survey_ = std::make_unique<SURVEY::SurveyManager>();
    survey_->CreateSurveyAction(SURVEY::GetSurveyTypeFromSetting());
    auto record = boost::make_shared<CoordSysObject>();
    record->Name.Set(std::wstring(L"UTM 33N"));
    record->Sys.Set(std::wstring(L"CSP_UTM"));
    record->Zone.Set(std::wstring(L"33N"));
    record->VSys.Set(std::wstring());
    record->VZone.Set(std::wstring());
    record->CoordSysType.Set(_DB_Specs_::GRID);
    record->Transform.Set(std::wstring(kUtm33Script));
    // The command writes the new system's id into utm_. The layer, the input points and the added
    // points all refer to it, so none of them can be set up earlier.
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->AddCoordSys_CurMap(record, &utm_)));
    LayerObject layer = layers_.at(0);
    layer.CoordSysID.Set(utm_);
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->UpdateLayer_CurMap(layer)));
    layers_ = ReadLayers();
  }
  void TearDown() override {
    // Workers may still be using the survey, the map or the settings, so they finish before any of
    // these is taken away.
    JoinWorkers();
    ScreenWork::GuiBoundWork::SetRunner(nullptr);
    survey_.reset();
    SURVEY::SetSurveyEnvironment({});
    surveyMap_.reset();
    CS::SetCoordSysDescriptionReader(nullptr);
    MapWorldTest::TearDown();
  }

  std::wstring UtmText() const { return SCREEN_MODEL::Ids::BracedText(utm_); }
  // An input point of a task in the UTM plane.
  void SetPoint(const std::string& group, double north, double east, double height) {
    // Only the settings are written, nothing in the map. Tests call this before opening the task,
    // so that the screen is built with the point. Latitude and longitude hold metres north and
    // east here, since the system is a plane one.
    const CoGoPointSettings ids = CoGoPointSettings::Of(group);
    Settings::SetValueTextById(ids.cs, UtmText(), 0);
    Settings::SetValue(ids.latitude, north, 0);
    Settings::SetValue(ids.longitude, east, 0);
    Settings::SetValue(ids.height, height, 0);
  }
  // Stores a survey point at height 100 in the first layer. A failed command marks the test as
  // failed but does not stop it, and the id returned is then the nil one unless the command has
  // set it.
  boost::uuids::uuid AddUtmPoint(const std::wstring& name, double north, double east) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(name);
    shape->Layer.Set(layers_.at(0).ID.Value);
    CoordObject c;
    c.R1.Set(north);
    c.R2.Set(east);
    c.R3.Set(100.0);
    c.CoordSysID.Set(utm_);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  // Every point of the first layer with its coordinates.
  std::vector<ShapeObject> LayerPoints() {
    _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
    filter.objectType = _DB_Specs_::e_Point;
  filter.currentMapOnly = true;
    filter.SelectOnly(0);
    filter.sortMode = 2;
    boost::shared_ptr<std::vector<ShapeObject>> shapes;
    if (!MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->ReadShapes(&shapes, filter, true, false, false)) ||
        !shapes)
      return {};
    std::vector<ShapeObject> whole;
    // The listing supplies the ids, and each shape is then read again singly for its full data. A
    // shape whose second read fails is left out, so the result can be shorter than the listing.
    for (const ShapeObject& listed : *shapes) {
      boost::shared_ptr<ShapeObject> read;
      if (MapAccess::ExecuteMapCommand(
              factory_->GetShapeCommands()->ReadShape_CurMap(listed.ID.Value, &read, true, false, false)) &&
          read)
        whole.push_back(*read);
    }
    return whole;
  }
  // The parcels of the current map.
  std::size_t ParcelCount() {
    // No layer is selected, unlike in LayerPoints. A failed read also gives 0, so a test expecting
    // no parcels cannot tell the two apart.
    _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
    filter.objectType = _DB_Specs_::e_Parcel;
    filter.currentMapOnly = true;
    boost::shared_ptr<std::vector<ShapeObject>> shapes;
    if (!MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->ReadShapes(&shapes, filter, true, false, false)) ||
        !shapes)
      return 0;
    return shapes->size();
  }
  // Joins the workers started so far; true when there were any.
  bool JoinWorkers() {
    // The list is swapped out under the lock and joined after releasing it. A running worker may
    // itself hand over work, which takes the same lock; joining while holding it would leave both
    // waiting forever. Work handed over during the joins lands in workers_ and is left for the
    // next call.
    std::vector<std::thread> done;
    {
      std::lock_guard<std::mutex> guard(workersLock_);
      done.swap(workers_);
    }
    for (std::thread& worker : done) worker.join();
    return !done.empty();
  }
  // A wrong or absent screen is recorded as a failure without ending the test, so callers still
  // check for null before using the pointer.
  template <class Screen>
  Screen* Open(int id) {
    Screen* screen = Show<Screen>(id);
    EXPECT_NE(screen, nullptr) << id;
    return screen;
  }
  bool CreateShown(const CKP4BaseScreen& screen) const { return screen.GetBottomLineButtons().right.shown; }

  // The coordinate code and the survey environment hold plain pointers to this reader and the
  // settings below, so both stay members for the whole test and are unhooked in TearDown.
  _MapAnticorruptionLayer_::MapCoordSysDescriptionReader reader_;
  ProgramSettings settings_;
  std::unique_ptr<SURVEY::MapDbSurveyStore> surveyMap_;
  std::unique_ptr<SURVEY::SurveyManager> survey_;
  boost::uuids::uuid utm_{};

 private:
  // Guards workers_, which the runner fills and JoinWorkers empties.
  std::mutex workersLock_;
  std::vector<std::thread> workers_;
};

}  // namespace CoGoTest
