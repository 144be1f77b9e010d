#pragma once
// A screen world over the real settings model with the catalogue, its device, program and data
// folders in a temporary root (removed afterwards) and Home's stand-in shown; for screen tests
// that read and write real settings. Links Quillet.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

class SettingsWorldTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-settings-world-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    std::filesystem::create_directories(root_ + "/data");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    manager_->SwitchToScreen(kHome, nullptr, 0);
  }
  void TearDown() override {
    ScreenWorldTest::TearDown();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};
