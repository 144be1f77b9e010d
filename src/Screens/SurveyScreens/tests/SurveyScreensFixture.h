#pragma once
// The survey parameter and code screens in the main window over the real settings model (the
// program's catalogue), a current map "Site" and "Code.db3"/"CodeAttr.db3" in a temporary data
// folder. The code model lives for the whole test program, as in the running program, so the
// code files live in one folder for the whole test program too.

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapTableMapping/Code/CodeStorage.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace SurveyScreensTesting {

namespace fs = std::filesystem;

// The folder goes with the static that names it: a handler registered while the static was
// still being made ran after its destructor and removed nothing, leaving a folder per run.
struct CodeFolderOfTheRun {
  fs::path path = fs::temp_directory_path() / ("yq-surveycodes-" + std::to_string(::getpid()));
  CodeFolderOfTheRun() { fs::create_directories(path); }
  ~CodeFolderOfTheRun() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

inline const fs::path& CodeFolder() {
  static const CodeFolderOfTheRun folder;
  return folder.path;
}

// The rows of a query on a code file, fields joined by "|", as the sqlite3 shell shows them.
inline std::vector<std::string> CodeRows(const std::string& file, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((CodeFolder() / file).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int n, char** values, char**) {
          std::string row;
          for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "");
          static_cast<std::vector<std::string>*>(out)->push_back(row);
          return 0;
        },
        &rows, nullptr);
  }
  sqlite3_close(db);
  return rows;
}

// The survey reads the program's settings model, as in the program.
class SurveySettings : public SURVEY::ISettingsAccess {
 public:
  std::wstring GetText(const std::string& path) override { return Settings::GetValueTextById(path); }
  void SetText(const std::string& path, const std::wstring& text) override { Settings::SetValueTextById(path, text, 0); }
  bool IsOn(const std::string& path) override { return Settings::GetValueBoolById(path); }
};

class SurveyScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-surveyscreens-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ / "device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ / "program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ / "data").c_str(), 1);
    for (const char* name : {"YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_REGISTRY_FILE"}) ::unsetenv(name);
    fs::create_directories(root_ / "device" / "Mounted Volume");
    ::setenv("YQ_GEODATA_DIR", (root_ / "geodata").c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    factory_ = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
    // After the map access, which points the code files at the data folder.
    CodeDB::SetDataDirectory(Util::Utf8ToWide(CodeFolder().string()));
    _CodeAttrNS_::SetDataDirectory(Util::Utf8ToWide(CodeFolder().string()));
    // The program's screens always stand over a survey manager: the survey rows are its keys.
    SURVEY::SurveyEnvironment environment;
    environment.settings = &surveySettings_;
    SURVEY::SetSurveyEnvironment(environment);
    survey_ = std::make_unique<SURVEY::SurveyManager>();
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }
  void TearDown() override {
    ScreenWorldTest::TearDown();
    survey_.reset();
    SURVEY::SetSurveyEnvironment({});
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    CodeDB::SetDataDirectory(L"");
    _CodeAttrNS_::SetDataDirectory(L"");
    fs::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR", "YQ_GEODATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  template <class Screen>
  Screen* Show(int id, ScreenArgsPtr args = nullptr) {
    // The survey the settings give, as the program's mapper makes it current when the type is
    // written: the survey manager's keys follow it.
    SURVEY::CreateSurveyAction(SURVEY::GetSurveyTypeFromSetting());
    manager_->SwitchToScreen(id, std::move(args), 1);
    RunUntilIdle();
    return dynamic_cast<Screen*>(Current());
  }
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  void Click(CKP4ButtonControl* button) { Run(button->GetCommand()); }
  void PressDown(CKP4ButtonControl* button) { Run(button->GetInnerButton()->GetPressCommand()); }
  // Kit turns of 100 ms each, as the animation timer sees them.
  void Hold(int ms) {
    for (int left = ms; left > 0; left -= 100) {
      clock_.Advance(100);
      Step();
    }
  }
  // A point of the current map's first layer; its id.
  boost::uuids::uuid AddPoint(const std::wstring& name) {
    auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(name);
    boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers;
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) && layers &&
                !layers->empty());
    if (layers && !layers->empty()) shape->Layer.Set(layers->front().ID.Value);
    _MapAnticorruptionLayer_::CoordObject c;
    c.R1.Set(47.0);
    c.R2.Set(19.0);
    c.R3.Set(100.0);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  static std::wstring Value(const std::string& id) { return Settings::GetValueTextById(id); }
  static void Set(const std::string& id, const std::wstring& value) { Settings::SetValueTextById(id, value, 0); }

  fs::path root_;
  SurveySettings surveySettings_;
  std::unique_ptr<SURVEY::SurveyManager> survey_;
  boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> factory_;

 private:
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

}  // namespace SurveyScreensTesting
