// The camera sky plot walked from Home on the simulated board: System, "System Tools", "Managers",
// "Camera Manager", "Camera Experimental". The board is turned by hand through its control
// socket: facing north the horizon's north point is in the camera picture, facing south it is
// not; the sky chart marks the board's satellites above the horizon and the camera's field of
// view. "Back" returns to the camera manager.

#include <gtest/gtest.h>


#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kHome = 168, kSystem = 402, kSystemTools = 239, kManagers = 240, kCameraManager = 24, kSkyPlot = 26;
constexpr const char* kControl = "TURN";

bool WaitFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return done();
}

class CameraPlotsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    E2e::SessionOptions options;
    options.boardArguments = {"--power-control", kControl};
    options.settings = {"Stng/Temporary/System/ExtendedMode=on"};
    session_ = std::make_unique<E2e::E2eSession>(options);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text << "\n" << session_->Run("GetControlsIds()").text;
    ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == opens; }, 20)) << control;
  }
  // Holds the board at the attitude (degrees).
  void Turn(double heading, double pitch) {
    std::ostringstream line;
    line << "attitude " << heading << " " << pitch << " 0";
    ASSERT_EQ(E2e::BoardControl(session_->DeviceRoot(), kControl, line.str()), "ok");
  }
  int Number(const std::string& screen, const std::string& property) {
    const std::string value = session_->Value(screen, property);
    return value.empty() ? -1000 : std::stoi(value);
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(CameraPlotsScenario, TheSkyPlotFollowsTheBoardsAttitudeAndSatellites) {
  ASSERT_NO_FATAL_FAILURE(Turn(0, 5));
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kHome; }, 20));
  ASSERT_NO_FATAL_FAILURE(Tap("System", kSystem));
  ASSERT_NO_FATAL_FAILURE(Tap("System Tools", kSystemTools));
  ASSERT_NO_FATAL_FAILURE(Tap("Managers", kManagers));
  ASSERT_NO_FATAL_FAILURE(Tap("Camera Manager", kCameraManager));
  ASSERT_NO_FATAL_FAILURE(Tap("Camera Experimental", kSkyPlot));
  const std::string screen = session_->CurrentScreenObject();
  ASSERT_FALSE(screen.empty());

  // Facing north, a little up: the north point lies in the picture, the outline is drawn and
  // the board's satellites above the horizon are on the chart.
  EXPECT_TRUE(WaitFor([&] { return Number(screen, "NorthX") >= 0; }, 20)) << session_->Value(screen, "NorthX");
  EXPECT_EQ(Number(screen, "OutlinePoints"), 32);
  EXPECT_LT(Number(screen, "OutlineY"), 210) << "the field of view in the northern half of the chart";
  EXPECT_TRUE(WaitFor([&] { return Number(screen, "SkySatellites") > 0; }, 20)) << session_->Value(screen, "SkySatellites");
  session_->Shot("26-e2e-north");

  // Turned to the south: north leaves the picture.
  ASSERT_NO_FATAL_FAILURE(Turn(180, 5));
  EXPECT_TRUE(WaitFor([&] { return Number(screen, "NorthX") == -10; }, 20)) << session_->Value(screen, "NorthX");
  // The heading is smoothed over a few messages: the field of view swings round to the south.
  EXPECT_TRUE(WaitFor([&] { return Number(screen, "OutlineY") > 300; }, 20)) << session_->Value(screen, "OutlineY");
  session_->Shot("26-e2e-south");

  // "Back" is the bottom line's left button.
  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Minus", kCameraManager));
}

}  // namespace
