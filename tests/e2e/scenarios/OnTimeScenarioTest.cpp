// A schedule end to end: "Schedule_1" set to "Start Survey" at 10:02 UTC on every weekday. The
// program takes its clock from the board, whose scenario starts at 10:00:00 UTC, so when 10:02
// comes the program shows the action screen and starts the survey on the simulated board; the
// Schedule screen shows the row.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kActionScreen = 2;
constexpr int kScheduleScreen = 291;
// The board scenario starts at 10:00:00 UTC; two minutes leave time for a sanitizer build's start.
constexpr int kDueHour = 10;
constexpr int kDueMinute = 2;
constexpr int kDueWaitSeconds = 200;

class OnTimeScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Value(const std::string& control, const std::string& property) {
    const E2e::CommandResult value = Run("GetControlPropertyValue(\"" + control + "\", \"" + property + "\")");
    return value.Ok() ? value.text : std::string();
  }
  // Polls (each poll is a round trip to the program); bounded.
  static bool WaitFor(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return done();
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(OnTimeScenario, AStartSurveyScheduleShowsTheActionScreenAndStartsTheSurveyInItsMinute) {
  const std::string group = "Stng/Time/OnTime/Schedule_1/";
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on",
                      "Stng/Gnss/Duration/Delay=0",
                      "Stng/Time/SystemTime/Type=UTC",
                      group + "IsUsed=on",
                      group + "Hour=" + std::to_string(kDueHour),
                      group + "Minute=" + std::to_string(kDueMinute),
                      group + "ScheduleCommands=Start Survey"};
  for (const char* day : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}) options.settings.push_back(group + day + "=on");
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";

  ASSERT_TRUE(Run("SwitchToScreen(\"Schedule\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kScheduleScreen) << session_->CurrentScreenObject();
  session_->Shot("291-e2e");
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());

  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kActionScreen; }, kDueWaitSeconds))
      << "the schedule did not show the action screen; now " << session_->CurrentScreenId() << "; root "
      << session_->DeviceRoot();
  EXPECT_TRUE(WaitFor([&] { return !Value("SurveyManaging - Stop", "IsVisible").empty(); }, 30))
      << "the survey did not start";
  session_->Shot("2-e2e-scheduled-start");
}

}  // namespace
