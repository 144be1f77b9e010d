// "Lift & Tilt" walked as a surveyor does, on a board that stands still with a fixed solution:
// switched on from the mounting method screen (210) during the session, Start arms the tilt
// auto-starter, and with the pole held level and still a point starts by itself; tilting the pole
// (the board's attitude, held through its control socket) ends it, and the map holds the point.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"
#include "ScenarioTraceLines.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAction = 2, kMountingMethod = 210;
constexpr const char* kControl = "TILT";

std::string Sql(const fs::path& database, const std::string& statement) {
  const std::string command = "sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' \"" + statement + "\" 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

// A look every 200 ms: each look here runs the sqlite3 tool.
bool WaitFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return true;
}

bool Shown(const std::string& visible) { return !visible.empty(); }

class TiltAutoStartScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  bool WaitForValue(const std::string& control, const std::string& property,
                    const std::function<bool(const std::string&)>& done, int seconds) {
    return session_->WaitForValue(control, property, done, seconds);
  }
  // pitch and roll in degrees, the heading north.
  void HoldBoard(double pitch, double roll) {
    const std::string line = "attitude 0 " + std::to_string(pitch) + " " + std::to_string(roll);
    ASSERT_EQ(E2e::BoardControl(session_->DeviceRoot(), kControl, line), "ok");
  }
  fs::path CurrentMapFile() {
    const std::string current = E2e::E2eSession::ToolOutput(
        session_->DeviceRoot(), "maps --data '" + session_->DataFolder().string() + "' --current");
    return session_->DataFolder() / "Maps" / current.substr(0, current.find('\n')) / "data.db";
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(TiltAutoStartScenario, ALevelStillPoleStartsThePointAndATiltEndsIt) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.boardArguments = {"--power-control", kControl};
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  ASSERT_NO_FATAL_FAILURE(HoldBoard(0, 0));

  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Mounting Method\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMountingMethod) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("On Monopod").Ok());
  ASSERT_TRUE(session_->Tap("Lift & Tilt").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAction) << session_->CurrentScreenObject();
  ASSERT_TRUE(WaitForValue("Antenna", "HoldType", [](const std::string& v) { return v == "OnMonopod_Auto"; }, 30))
      << session_->Value("Antenna", "HoldType");
  ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60));
  ASSERT_TRUE(session_->WaitForStartLive(30)) << session_->Value("Map", "Coordinates Layer X");

  // Start only arms: Stop is offered while no point is measured yet.
  ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Stop", "IsVisible", Shown, 30)) << "Start did not arm";
  // Level and still for three seconds: the point starts by itself and counts its epochs.
  ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                           [](const std::string& v) { return std::atoi(v.c_str()) >= 3; }, 60))
      << "no point started with the pole held level and still";

  // Tilted past the limit: the point ends by itself and is stored; the starter stays armed.
  ASSERT_NO_FATAL_FAILURE(HoldBoard(30, 0));
  // The map is read only once the point has ended. The store writes it as the survey stops, on the
  // GUI thread, before the epoch tile clears; a look at the file while that write commits holds a
  // read lock the write cannot get past, and the point is lost (the store has no busy wait).
  ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                           [](const std::string& v) { return v.find_first_of("0123456789") == std::string::npos; },
                           60))
      << "the tilt did not end the point: " << session_->Value("Epoch Number - Short", "EpochNumber");
  const fs::path map = CurrentMapFile();
  EXPECT_TRUE(WaitFor([&] { return Sql(map, "SELECT count(*) FROM GeometryObjects;") == "1\n"; }, 30))
      << map << ": " << Sql(map, "SELECT Name FROM GeometryObjects;")
      << E2e::TraceLinesWith(session_->Trace(), {"SURVEY", "Survey", "delay = "});
  EXPECT_TRUE(WaitForValue("SurveyManaging - Stop", "IsVisible", Shown, 10)) << "the starter was disarmed";

  // Stop disarms: Start is back, and no further point was started.
  ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
  EXPECT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", Shown, 30)) << "Start is not back";
  EXPECT_EQ(Sql(map, "SELECT count(*) FROM GeometryObjects;"), "1\n");
}

}  // namespace
