// The action screen end to end: YQ on a static board with an RTK fixed solution and the
// survey-managing column switched on; from Home the action-screen key opens screen 2, the RTK tile
// reaches "RTK Fixed", the title in the status bar names the next point, a point is started and
// stopped there after five epochs, and the current map holds the new point where the board stands.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

constexpr double kLatitude = 47.5;
constexpr double kLongitude = 19.0;

class ActionScreenScenario : public ::testing::Test {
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
  // Polls what the program shows (each poll is a round trip to it); bounded.
  bool WaitForValue(const std::string& control, const std::string& property, const std::function<bool(const std::string&)>& done,
                    int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done(Value(control, property))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }
  std::string Tool(const std::string& arguments) {
    const std::string data = session_->DataFolder().string();
    return E2e::E2eSession::ToolOutput(session_->DeviceRoot(), "maps --data '" + data + "' " + arguments);
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

// An offset survey has no title tile: the status bar's own title names the point being measured,
// "P1" for a task just begun.
TEST_F(ActionScreenScenario, AnOffsetSurveyTitlesTheActionScreenWithItsPoint) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/Survey/Actions/ActionType=OffsetOfflineSurvey"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  const std::string screen = session_->CurrentScreenObject();
  EXPECT_TRUE(WaitForValue(screen, "StatusBarTitle", [](const std::string& v) { return v == "P1"; }, 10))
      << Value(screen, "StatusBarTitle");
  session_->Shot("2-e2e-offset-title");
}

TEST_F(ActionScreenScenario, APointSurveyedFromTheActionScreenLandsInTheCurrentMap) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  options.commonSettings = {"Stng/Common/Survey/PointSurvey/Name=E2E Point 1"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  // A survey starts only on a board that has taken up its work; a Start tapped before then is
  // refused without a word, and a loaded machine can show the fix on screen before that.
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60))
      << Value("RTK - Short", "AccuracyType");
  session_->Shot("2-e2e-fixed");
  // The name the next point gets, as the title in the status bar shows it.
  const std::string name = Value("Title", "CenterLabel");
  ASSERT_EQ(name, "E2E Point 1");
  const std::string current = Tool("--current");
  const std::string map = current.substr(0, current.find('\n'));
  ASSERT_FALSE(map.empty()) << "no current map";
  const std::string before = Tool("points '" + map + "'");

  ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Stop", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "the survey did not start";
  ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                           [](const std::string& v) { return std::atoi(v.c_str()) >= 5; }, 60))
      << "the survey took no five epochs: " << Value("Epoch Number - Short", "EpochNumber");
  ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "Start is not back";

  const std::string after = Tool("points '" + map + "'");
  ASSERT_GT(after.size(), before.size()) << after;
  std::istringstream lines(after);
  std::string line;
  bool found = false;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string pointName;
    double lat = 0, lon = 0, height = 0;
    if (!std::getline(fields, pointName, '\t') || !(fields >> lat >> lon >> height)) continue;
    if (pointName != name) continue;
    found = true;
    const double north = (lat - kLatitude) * 111320.0;
    const double east = (lon - kLongitude) * 111320.0 * std::cos(kLatitude * M_PI / 180.0);
    EXPECT_LT(std::hypot(north, east), 0.05) << line;
  }
  EXPECT_TRUE(found) << "no point " << name << " in\n" << after;
}

// While a survey runs, the screens that would change what it records are refused: Settings stays
// closed from Home, and opens once the survey has stopped.
TEST_F(ActionScreenScenario, SettingsIsRefusedWhileASurveyRunsAndOpensOnceItStops) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  // A survey starts only on a board that has taken up its work; a Start tapped before then is
  // refused without a word, and a loaded machine can show the fix on screen before that.
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60));
  ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
  // The start waits out its delay on the action screen; the survey runs once epochs are counted.
  ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                           [](const std::string& v) { return std::atoi(v.c_str()) >= 1; }, 60))
      << "the survey did not start";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 168);
  ASSERT_TRUE(session_->Tap("Settings").Ok());
  session_->Shot("168-settings-refused");
  EXPECT_EQ(session_->CurrentScreenId(), 168) << "Settings opened while the survey runs";

  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "Start is not back";
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Settings").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), 249);
}

}  // namespace
