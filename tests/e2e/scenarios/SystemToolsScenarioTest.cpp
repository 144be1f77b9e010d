// The system area end to end, walked from Home: with the hidden service mode on, System shows
// "System Tools" and the walk reaches the managers and the main controller's switches, whose
// tap the settings file keeps; with it off, System offers no such entry.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kHome = 168;
constexpr int kSystem = 402;
constexpr int kSystemTools = 239;
constexpr int kManagers = 240;
constexpr int kTaskManagerOption = 406;
constexpr int kMainControllerOption = 186;

class SystemToolsScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession(bool extendedMode) {
    E2e::SessionOptions options;
    if (extendedMode) options.settings = {"Stng/Temporary/System/ExtendedMode=on"};
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kHome);
  }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(SystemToolsScenario, TheServiceModeOpensTheToolsDownToTheMainControllerSwitches) {
  StartSession(true);
  Tap("System", kSystem);
  session_->Shot("402-e2e-extended");
  Tap("System Tools", kSystemTools);
  Tap("Managers", kManagers);
  Tap("Task Manager", kTaskManagerOption);
  Tap("Main Controller Options", kMainControllerOption);
  session_->Shot("186-e2e");
}

TEST_F(SystemToolsScenario, WithoutTheServiceModeSystemHasNoToolsEntry) {
  StartSession(false);
  Tap("System", kSystem);
  EXPECT_FALSE(session_->Tap("System Tools").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kSystem);
  Tap("Receiver Details", 231);
}

}  // namespace
