// The alarms screen (285) in the running program: a row's time button opens the time editor (88),
// whose minute button opens the six-line case editor (30) with the minute's 60 choices.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kAlarms = 285;
constexpr int kTimeEditor = 88;
constexpr int kSixLineCaseEditor = 30;

class AlarmEditorsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<E2e::E2eSession>(E2e::SessionOptions{});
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

TEST_F(AlarmEditorsScenario, TheMinuteOfAnAlarmIsChosenOnTheSixLineCaseEditor) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("SwitchToScreen(Alarms)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAlarms) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("00:00").Ok()) << session_->Run("GetControlsIds()").text;
  ASSERT_EQ(session_->CurrentScreenId(), kTimeEditor) << session_->CurrentScreenObject();
  // Row 1 holds the labels, row 2 the hours button, ":" and the minutes button.
  ASSERT_TRUE(session_->Tap("Control 5").Ok()) << session_->Run("GetControlsIds()").text;
  EXPECT_EQ(session_->CurrentScreenId(), kSixLineCaseEditor) << session_->CurrentScreenObject();
  EXPECT_FALSE(session_->Shot("30-alarm-minute-e2e").empty());
}

}  // namespace
