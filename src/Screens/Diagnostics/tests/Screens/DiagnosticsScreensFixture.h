#pragma once
// The diagnostics screens in a screen world over the real settings model and its catalogue in a
// temporary data folder, with the controlling mode a test chooses.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

class ModeHost : public Core::IReceiverPortHost {
 public:
  int mode = 1;
  int GetControllingMode() override { return mode; }
  int GetCurrentInputKind() override { return 1; }
  void SetCurrentInputKind(int) override {}
  int GetCurrentOutputKind() override { return 1; }
  void SetCurrentOutputKind(int) override {}
  void ConfigureReceiverPortInput(int, const std::string&) override {}
  void ConfigureReceiverPortOutput(int, int, const std::string&) override {}
};

class DiagnosticsScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-diagnostics-screens-XXXXXX";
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
    Core::SetReceiverPortHost(&host_);
    ScreenWorldTest::SetUp();
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    RegisterScreen(380, L"Hardware Status", &CreateScreen<DummyScreen>, 8, 0);
    manager_->SwitchToScreen(kHome, nullptr, 0);
  }
  void TearDown() override {
    ScreenWorldTest::TearDown();
    Core::SetReceiverPortHost(nullptr);
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, 1);
    RunUntilIdle();
  }
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  // The buttons directly on the current screen, in creation order.
  std::vector<CKP4ButtonControl*> Buttons() {
    std::vector<CKP4ButtonControl*> buttons;
    for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i)
      if (auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->GetChild(i))) buttons.push_back(button);
    return buttons;
  }
  CKP4ButtonControl* ButtonNamed(const std::wstring& caption) {
    for (CKP4ButtonControl* button : Buttons())
      if (button->GetCaption().ToWide() == caption) return button;
    return nullptr;
  }
  std::string ResultsFile() const { return root_ + "/data/Test Results/TestResults.txt"; }
  static std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string root_;
  ModeHost host_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};
