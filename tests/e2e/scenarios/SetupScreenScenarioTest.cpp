// The setup menu 249 end to end in the double-click mode: its icon buttons switch through the
// program's click check like every other switch button, so the first touch only marks a button
// and the second opens its screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kHome = 168;
constexpr int kSettings = 249;
constexpr int kUnits = 292;

class SetupScreenScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(SetupScreenScenario, InTheDoubleClickModeAMenuIconOpensOnTheSecondTouch) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Common/DisplayAudio/DoubleClick=on"};
  options.commonSettings = {"Stng/Common/DisplayAudio/DoubleClick=on"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error;
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kHome);
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kHome));
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Units", kSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Units", kUnits));
}

}  // namespace
