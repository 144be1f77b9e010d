// The keyboard's range check end to end: a value outside the setting's range, typed through the
// automation's "EnterString", is refused with error 1 and never reaches the settings file; a value
// inside the range is stored once the screen is left.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr const char* kShare = "Stng/Cogo/Hinge/S";  // a percentage, 0 to 100

class KeyboardRangeScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<E2e::E2eSession>();
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(KeyboardRangeScenario, AnOutOfRangeValueIsRefusedAndTheFileKeepsTheOldOne) {
  const std::string before = session_->Ini(kShare).value_or("");
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Hinge\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 42);

  const E2e::CommandResult refused = session_->EnterString("S%", "150");
  EXPECT_TRUE(refused.answered);
  EXPECT_EQ(refused.errorCode, 1) << refused.text;
  EXPECT_EQ(session_->CurrentScreenId(), 174) << "the keyboard stays with the refused text";
  session_->Shot("174-e2e-out-of-range");
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  EXPECT_EQ(session_->Ini(kShare).value_or(""), before) << "nothing of the refused value is stored";

  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Hinge\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 42);
  const E2e::CommandResult accepted = session_->EnterString("S%", "40");
  EXPECT_TRUE(accepted.Ok()) << accepted.text;
  EXPECT_EQ(session_->CurrentScreenId(), 42);
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  EXPECT_EQ(session_->Ini(kShare).value_or(""), "40");
}

}  // namespace
