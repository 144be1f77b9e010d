/*
 * Builds for each test a program environment of its own: a temporary folder tree, the settings
 * model, the map access with one map, and the window with its screen manager. SetUp installs
 * accessor functions through which the screens reach the fixture's stores, and TearDown takes them
 * out again before the stores go. A test shows a screen with Show, works it with Run or Press, and
 * reads the outcome from the map, the settings or the stores.
 */
#pragma once
// The list and management screens of the map area in the main window, over the real settings
// model (the program's catalogue) and the map access on a temporary data folder with one current
// map "Site" (ten layers); the screens' models and working values live in the test's own stores.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "Commands/SwitchToScreen.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace MapListTest {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;

// Where choosing returns, and the stand-ins of the screens these screens open.
constexpr int kOpenerId = 11;
// Being inline, the array exists once however many test sources include this header, so the
// registrations run once, during static initialization.
inline const bool standIns[] = {RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                                RegisterScreen(kOpenerId, L"Opener", &CreateScreen<DummyScreen>, 8, 0),
                                RegisterScreen(208, L"Message Screen", &CreateScreen<DummyScreen>, 8, 0)};

class MapListScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique ending into its argument, so this must be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/yq-maplists-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ / "device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ / "program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ / "data").c_str(), 1);
    for (const char* name : {"YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_GEODATA_DIR", "YQ_REGISTRY_FILE"}) ::unsetenv(name);
    fs::create_directories(root_ / "device" / "Mounted Volume");
    ::setenv("YQ_GEODATA_DIR", (root_ / "geodata").c_str(), 1);
    // Has to follow the environment changes above, from which the folders are taken.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // The settings model is given a plain pointer to this handler, so the handler is made before
    // the model and released after the model is closed.
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(standIns[0]);
    models_ = std::make_unique<ModelStorage>(Settings::GetSettingObjectModel());
    // The function captures the fixture and reads the pointer at each call; it must not stay
    // installed after the fixture is gone.
    Commands::SetMapScreenModelStorage([this] { return models_.get(); });
    MapScreenStuff::SetMapScreensMemStorage([this] { return &memory_; });
    systems_ = std::make_unique<CoordinateSystemsManager>();
    MapScreenStuff::SetMapScreensCoordSystems([this] { return systems_.get(); });
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    factory_ = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
    layers_ = ReadLayers();
    // The layers come with the new map, as nothing here adds one. AddShape can therefore take the
    // indices 0 to 9.
    ASSERT_EQ(layers_.size(), 10u);
    manager_->SwitchToScreen(168, nullptr, 0);
    manager_->SwitchToScreen(kOpenerId, nullptr, 0);
    RunUntilIdle();
  }
  void TearDown() override {
    // The base goes first, while the models, coordinate systems and settings that the screens use
    // still exist.
    ScreenWorldTest::TearDown();
    MapScreenStuff::SetMapScreensMemStorage({});
    MapScreenStuff::SetMapScreensCoordSystems({});
    systems_.reset();
    Commands::SetMapScreenModelStorage({});
    models_.reset();
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    // Removed after the map access is closed, as its files lie in this tree.
    fs::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR", "YQ_GEODATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  std::vector<LayerObject> ReadLayers() {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    // A failed command and a missing result both give an empty list, which SetUp then reports as a
    // wrong layer count.
    if (!MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers) return {};
    return *layers;
  }
  // Stores a shape in the current map on the layer with the given index; an index past the end
  // throws from at(). Points get the fixed position 47, 19, 100, while other types are stored
  // without coordinates. A failed command marks the test as failed but still returns an id, nil if
  // the command set none.
  boost::uuids::uuid AddShape(_DB_Specs_::EMapObjectType type, const std::wstring& name, std::size_t layer = 0) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(type);
    shape->Name.Set(name);
    shape->Layer.Set(layers_.at(layer).ID.Value);
    if (type == _DB_Specs_::e_Point) {
      CoordObject c;
      c.R1.Set(47.0);
      c.R2.Set(19.0);
      c.R3.Set(100.0);
      c.CoordsType.Set(_DB_Specs_::e_Survey);
      shape->Coords.Value.push_back(c);
    }
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  // A read that fails counts as "does not exist", just like a shape that is not there.
  bool ShapeExists(const boost::uuids::uuid& id) {
    boost::shared_ptr<ShapeObject> shape;
    return MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->ReadShape_CurMap(id, &shape, false, false, false)) &&
           shape;
  }

  // Returns null if another type of screen came up. A screen with waiting work gets at most 50
  // turns of 100 on the test clock, 5000 together, and is returned even if it is still not idle,
  // so a stuck screen cannot hang the test.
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
  // Runs the button's command without a touch, so it does not show that the button can be reached
  // or is enabled.
  void Press(CKP4ButtonControl* button) { Run(button->GetCommand()); }
  // Also false for a button without a command or with a command of another type.
  static bool Greyed(CKP4ButtonControl* button) {
    auto* command = dynamic_cast<Commands::BasicCommand*>(button->GetCommand().get());
    return command && !command->CanExecute();
  }
  // A favourite with a script (so that a map can store it); "<id> name" is its name.
  void AddFavorite(const std::wstring& systemId, bool select) {
    systems_->AddOrUpdateFavorite(systemId, L"", L"", L"", systemId + L" name", L"GRID",
                                  L"<" + systemId + L"/>", select);
  }
  std::size_t Selected() const { return systems_->FindSelectedFavorite(); }
  template <class T>
  T* Model() {
    return SCREEN_MODEL::GetScreenModel<T>(*models_);
  }

  fs::path root_;
  MemStorage memory_;
  std::unique_ptr<ModelStorage> models_;
  boost::shared_ptr<CommandFactoryX> factory_;
  // Read once in SetUp; layers added later by a test are not in it.
  std::vector<LayerObject> layers_;
  std::unique_ptr<CoordinateSystemsManager> systems_;

 private:
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

}  // namespace MapListTest
