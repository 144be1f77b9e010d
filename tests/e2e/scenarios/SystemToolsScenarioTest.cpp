// The system area end to end, walked from Home: with the hidden service mode on, System shows
// "System Tools" and the walk reaches the managers and the main controller's switches, whose
// tap the settings file keeps; with it off, System offers no such entry.

#include <gtest/gtest.h>

#include <filesystem>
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

TEST_F(SystemToolsScenario, TheLogManagerRefusesAUhfLogWithoutAModem) {
  StartSession(true);
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Managers", kManagers);
  Tap("Log Manager", 183);
  session_->Shot("183-e2e");
  // No UHF modem on this board: checking the box (it starts checked, as every category of the
  // default logger) cannot start the log, which says so in the trace, leaves the box unchecked
  // and no file behind.
  ASSERT_TRUE(session_->Tap("UhfOutStream").Ok());
  ASSERT_TRUE(session_->Tap("UhfOutStream").Ok());
  EXPECT_TRUE(session_->WaitForTrace("UHF log:", 10000));
  session_->Shot("183-e2e-uhf-refused");
  bool anyLog = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(session_->DeviceRoot()))
    anyLog = anyLog || entry.path().filename().string().rfind("UhfOut_", 0) == 0;
  EXPECT_FALSE(anyLog);
}

TEST_F(SystemToolsScenario, TheConnectionScreensAreReachedFromSystem) {
  StartSession(true);
  const struct {
    const char* entry;
    int id;
  } screens[] = {{"Receiver Connection", 230},        {"Radio Connection", 229},         {"NetServer Connection", 211},
                 {"Leica Disto D8 Connection", 176}, {"Total Station Connection", 411}};
  for (const auto& screen : screens) {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    Tap("System", kSystem);
    Tap("Connection Setup", 67);
    Tap(screen.entry, screen.id);
    session_->Shot(std::to_string(screen.id) + "-e2e");
  }
}

}  // namespace
