/*
 * Builds a temporary data folder, points the program's paths at it, starts the real settings model
 * there and opens a home screen in the screen world. Tests then show a screen, press its controls
 * by caption and read back either a setting or the stored file. The device is replaced by
 * functions over a few members, which a test fills beforehand or inspects afterwards. Set-up and
 * tear-down depend on their order, since environment, paths, model and screens build on each
 * other.
 */
#pragma once
// The settings screens in a screen world over the real settings model with the catalogue and its
// "KP4Settings.ini" in a temporary data folder, with the device facts a test chooses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Commands/SwitchToScreen.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/SettingsScreens/SettingsDeviceFacts.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

class SettingsScreensTest : public ScreenWorldTest {
 protected:
  // The variables are set before the paths are read again, and the paths before the settings model
  // opens its files under them. The screen world comes after the model, and the home screen last.
  void SetUp() override {
    char pattern[] = "/tmp/yq-settings-screens-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    std::filesystem::create_directories(root_ + "/data/Settings");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    SetFacts(false);
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    manager_->SwitchToScreen(kHome, nullptr, 0);
  }
  // Screens go first, then the facts, whose functions point into this object, then the model and
  // the task handler it was given. The variables are cleared before the paths are read again.
  void TearDown() override {
    ScreenWorldTest::TearDown();
    SettingsScreens::SetDeviceFacts({});
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  void SetFacts(bool extended, int modemType = 1, bool serialPort = false) {
    SettingsScreens::DeviceFacts facts;
    facts.isExtendedMode = [extended] { return extended; };
    facts.uhfModemType = [modemType] { return modemType; };
    facts.hasSerialPort = [serialPort] { return serialPort; };
    facts.usageSeconds = [this] { return usage_; };
    // Starts at 1, so entry 0, the total, survives the reset.
    facts.resetUsage = [this] {
      for (std::size_t i = 1; i < usage_.size(); ++i) usage_[i] = 0;
    };
    // Counts the call and answers true in one expression: the first call makes the counter 1, and
    // 1 > 0.
    facts.cleanNvram = [this] { return ++nvramCleans_ > 0; };
    facts.stopAndEndSurvey = [this] { ++surveyStops_; };
    SettingsScreens::SetDeviceFacts(facts);
  }
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, Commands::kForward);
    RunUntilIdle();
  }
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  // Presses the control the screen names by the caption's source text.
  void Press(const std::string& automationId) {
    auto* object = Current() ? Current()->FindAutoTestObject(automationId) : nullptr;
    ASSERT_NE(object, nullptr) << "no control " << automationId;
    auto* control = dynamic_cast<CGUIObject*>(object);
    ASSERT_NE(control, nullptr);
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  static std::wstring Value(const char* id) { return Settings::GetObjectById(id)->GetValue(); }
  // A file that cannot be opened gives an empty text, so a check that something is absent should
  // stand beside one that the file has contents.
  std::string Read(const std::string& relative) {
    std::ifstream file(root_ + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Commits pending changes before reading. To prove that the program itself stored something, use
  // Read instead.
  std::string Ini() {
    Settings::GetSettingObjectModel()->CommitChanges(true);
    return Read("data/KP4Settings.ini");
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  // Seconds per counter, the total first; the usage function reads them at each call.
  std::array<std::int64_t, 5> usage_{};
  int nvramCleans_ = 0;
  int surveyStops_ = 0;
};
