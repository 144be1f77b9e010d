// The main window takes its navigation from the navigation setting of the real settings model, as
// the setting reads when the window is built.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Controls/Window/tests/WindowFixture.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Runs the settings model on a throwaway folder and builds a window under two values of the
// navigation setting in turn. SetUp works from the outside in: environment variables, folders,
// path caches, command handler, settings model, and only then the kit. TearDown takes the kit and
// the model down in the opposite order, then removes the folder and restores the paths.
class NavigationSettingTest : public KitTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/yq-window-navigation-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (folder_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (folder_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (folder_ + "/data").c_str(), 1);
    std::filesystem::create_directories(folder_ + "/device/Mounted Volume");
    std::filesystem::create_directories(folder_ + "/data");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    KitTest::SetUp();
  }
  void TearDown() override {
    KitTest::TearDown();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(folder_);
    // The variables go before the two calls below, which would otherwise read the deleted folder
    // again for later tests in this process.
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  std::string folder_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

TEST_F(NavigationSettingTest, TheWindowFollowsTheSettingAsItReadsWhenBuilt) {
  for (const auto& [value, type] : {std::pair<const wchar_t*, int>{L"FirstLast", Navigation::kFirstLast},
                                    std::pair<const wchar_t*, int>{L"Nearest", Navigation::kNearestObject}}) {
    Settings::SetValueTextById(CKP4Window::kNavigationSetting, value, 0);
    // Stops here if the model did not take the value, so a failure below points at the window.
    ASSERT_EQ(Settings::GetObjectById(CKP4Window::kNavigationSetting)->GetValue(), value);
    auto* window = new CKP4Window(root_.get(), DefaultStyle());
    EXPECT_EQ(window->GetNavigation().GetType(), type) << Util::WideToUtf8(value);
    root_->RemoveObject(window);
    delete window;
  }
}

}  // namespace
