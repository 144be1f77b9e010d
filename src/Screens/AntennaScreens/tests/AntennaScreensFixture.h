/*
 * Gives tests two separate bases. AntennaTestFolders sets up folders and a settings model in its
 * constructor and takes them down in its destructor, while AntennaScreensWorld builds on
 * SettingsWorldTest and adds helpers for driving screens. Show, Run and Press return after the
 * world is idle, so a test can check the result on its next line.
 */
#pragma once
// The antenna screens in a screen world over the real settings model with the catalogue, its
// "KP4Settings.ini" in a temporary data folder and an empty program folder; the folders and the
// model alone for the drawn screens.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Commands/SwitchToScreen.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenFramework/Manager/tests/SettingsWorldTest.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

// Temporary device, program and data folders and the real settings model over them.
class AntennaTestFolders {
 public:
  AntennaTestFolders() {
    // A writable array, because mkdtemp replaces the X characters in place with a unique ending.
    char pattern[] = "/tmp/yq-antenna-screens-XXXXXX";
    root = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root + "/data").c_str(), 1);
    for (const char* folder : {"/device/Mounted Volume", "/data/Settings", "/program"})
      std::filesystem::create_directories(root + folder);
    // The variables must be set before the paths are read again, and both must be done before the
    // settings model starts over these folders.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // Created before the model, which is handed a plain pointer to it.
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  // The model is closed while its command handler still exists. The paths are reloaded after the
  // variables are gone, so that they no longer lead into the removed folder.
  ~AntennaTestFolders() {
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  AntennaTestFolders(const AntennaTestFolders&) = delete;
  AntennaTestFolders& operator=(const AntennaTestFolders&) = delete;

  std::string root;

 private:
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

class AntennaScreensWorld : public SettingsWorldTest {
 protected:
  void SetUp() override {
    // The base runs first, because the folder below is created under its root_.
    SettingsWorldTest::SetUp();
    std::filesystem::create_directories(root_ + "/program");
  }

  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, Commands::kForward);
    RunUntilIdle();
  }
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  // Taps the control the screen names by its caption's source text.
  void Press(const std::string& automationId) {
    // No current screen is treated like a missing control. A failed ASSERT leaves Press but not
    // the test that called it, which carries on with its next line.
    auto* object = Current() ? Current()->FindAutoTestObject(automationId) : nullptr;
    ASSERT_NE(object, nullptr) << "no control " << automationId;
    auto* control = dynamic_cast<CGUIObject*>(object);
    ASSERT_NE(control, nullptr);
    const CGUIRect area = control->GetAbsRect();
    // Taps the centre: an area from 400 to 500 across and 60 to 120 down is tapped at 450, 90.
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  static std::wstring Value(const char* id) { return Settings::GetObjectById(id)->GetValue(); }
  static std::wstring Value(const std::string& id) { return Value(id.c_str()); }
  std::string Ini() {
    // Commits before reading, so the call itself changes state: check anything that should still
    // be uncommitted before it. A file that cannot be opened gives an empty string.
    Settings::GetSettingObjectModel()->CommitChanges(true);
    std::ifstream file(root_ + "/data/KP4Settings.ini");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

};
