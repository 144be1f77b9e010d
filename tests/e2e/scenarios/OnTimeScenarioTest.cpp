// A schedule end to end: "Schedule_1" set to "Start Survey" at 10:02 UTC on every weekday. The
// program takes its clock from the board, which here knows no time until the walk tells it
// 10:01:57 UTC (once the program is listening for the board's time and the Schedule screen has
// been seen), so when 10:02 comes the program shows the action screen and starts the survey on
// the simulated board; the Schedule screen shows the row.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kActionScreen = 2;
constexpr int kScheduleScreen = 291;
// The board's time is told once the program has read the schedule and listens for the time, so
// the program gets no chance to read the schedule during its own minute (which would wait for the
// next day), and 10:02 comes three seconds after the program has the time.
constexpr int kDueHour = 10;
constexpr int kDueMinute = 2;
constexpr const char* kToldTime = "2024-03-01T10:01:57Z";
constexpr const char* kTimeTaken = "::SetSystemTime : 2024_3_1 10:1:5";
constexpr const char* kControl = "CLOCK";
constexpr int kDueWaitSeconds = 60;

// The fixed-rover scenario on a board without a time; the file is kept in the test's temporary
// folder and named after the process, so parallel runs do not share it.
std::filesystem::path UnsetClockScenario() {
  const std::filesystem::path source = std::filesystem::path(E2E_BOARD_SCENARIOS) / "static-fixed.txt";
  std::ifstream in(source);
  std::ostringstream text;
  text << in.rdbuf() << "\nclock-unset\n";
  const std::filesystem::path target =
      std::filesystem::temp_directory_path() / ("ontime-scenario-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(target) << text.str();
  return target;
}

class OnTimeScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    if (!scenario_.empty()) std::filesystem::remove(scenario_);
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

  // What the program did from a line on (the schedule's checks, its switches), at most the last
  // few thousand characters: a missed minute shows whether the checks ran or the switch was refused.
  std::string TraceSince(const std::string& line) {
    const std::string trace = session_->Trace();
    std::size_t from = trace.rfind(line);
    if (from == std::string::npos) from = 0;
    constexpr std::size_t kMost = 8000;
    if (trace.size() - from > kMost) from = trace.size() - kMost;
    return trace.substr(from);
  }

  std::unique_ptr<E2e::E2eSession> session_;
  std::filesystem::path scenario_;
};

TEST_F(OnTimeScenario, AStartSurveyScheduleShowsTheActionScreenAndStartsTheSurveyInItsMinute) {
  const std::string group = "Stng/Time/OnTime/Schedule_1/";
  E2e::SessionOptions options;
  scenario_ = UnsetClockScenario();
  options.boardScenario = scenario_.string();
  options.boardArguments = {"--power-control", kControl};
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

  // The program keeps trying the board's time sentences while they carry none.
  ASSERT_TRUE(session_->WaitForTrace("Error with NmeaParser::ParseZda", 60000)) << "the program reads no ZDA";
  ASSERT_EQ(E2e::BoardControl(session_->DeviceRoot(), kControl, std::string("clock ") + kToldTime), "ok");
  ASSERT_TRUE(session_->WaitForTrace(kTimeTaken, 30000)) << "the program did not take the board's time";

  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kActionScreen; }, kDueWaitSeconds))
      << "the schedule did not show the action screen; now " << session_->CurrentScreenId() << "; root "
      << session_->DeviceRoot() << "\nthe trace since the time was taken:\n" << TraceSince(kTimeTaken);
  EXPECT_TRUE(WaitFor([&] { return !Value("SurveyManaging - Stop", "IsVisible").empty(); }, 30))
      << "the survey did not start";
  // The schedule task logs its own time-stamped line and nothing for the item it fired.
  EXPECT_EQ(session_->Trace().find("On-time item due"), std::string::npos);
  EXPECT_NE(session_->Trace().find("UpdateSchedule"), std::string::npos);
  session_->Shot("2-e2e-scheduled-start");
}

}  // namespace
