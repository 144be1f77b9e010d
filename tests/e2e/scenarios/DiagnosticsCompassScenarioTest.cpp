// The compass self-test walked as a user does, on the simulated board: Diagnostics, "Compass
// Test", Start opens the calibration (a fresh device is not calibrated), which switches the
// board's compass calibration on and, at the end of its 24 steps, off; Start again measures four
// times.
// Between two "Measure" presses the test turns the board by hand, through the board's control
// socket, to the headings 300, 210, 120 and 30: every turn is 90 degrees, so the verdict is "OK".

#include <gtest/gtest.h>


#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDiagnostics = 78, kCompass = 70;
constexpr const char* kControl = "TURN";

bool WaitFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

std::size_t Count(const std::string& text, const std::string& part, std::size_t from) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part, from); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class DiagnosticsCompassScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    E2e::SessionOptions options;
    options.boardArguments = {"--power-control", kControl};
    session_ = std::make_unique<E2e::E2eSession>(options);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    // The calibration box is refused while the board is not working yet.
    ASSERT_TRUE(session_->WaitForBoard(60000)) << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void Tap(const std::string& control) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text << "\n" << session_->Run("GetControlsIds()").text;
  }
  // Holds the board at the heading, then waits until the program has had a few rotation messages
  // ("MR" and a length of 01x) of it.
  void TurnTo(double heading) {
    std::ostringstream line;
    line << "attitude " << heading << " 0 0";
    ASSERT_EQ(E2e::BoardControl(session_->DeviceRoot(), kControl, line.str()), "ok");
    std::ostringstream note;
    note << "attitude held at " << std::fixed;
    note.precision(1);
    note << heading;
    EXPECT_TRUE(WaitFor(
        [&] {
          const std::string transcript = session_->Transcript();
          const std::size_t held = transcript.rfind(note.str());
          return held != std::string::npos && Count(transcript, "MR01", held) >= 3;
        },
        20))
        << "no rotation messages after the turn to " << heading;
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(DiagnosticsCompassScenario, FourQuarterTurnsAfterTheCalibrationPass) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("SwitchToScreen(Diagnostics)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kDiagnostics; }, 20));
  ASSERT_NO_FATAL_FAILURE(Tap("Compass Test"));
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kCompass; }, 20));
  session_->Shot("70-compass-idle");

  ASSERT_NO_FATAL_FAILURE(Tap("Start"));
  session_->Shot("70-compass-calibration-box");
  ASSERT_TRUE(WaitFor([&] { return session_->Tap("Start Calibration").Ok(); }, 20))
      << session_->Run("GetControlsIds()").text;
  session_->Shot("70-compass-calibrating");
  // The calibration runs its 24 one-second steps, a pace for a hand turning the device, and
  // switches the board's compass calibration off again: the walk waits for that switch.
  ASSERT_TRUE(WaitFor(
      [&] {
        const std::string transcript = session_->Transcript();
        const std::size_t on = transcript.find("/par/dev/compass/calibr,on");
        return on != std::string::npos && transcript.find("/par/dev/compass/calibr,off", on) != std::string::npos;
      },
      90))
      << session_->Transcript().substr(0, 20000);

  // Start again once the box has gone: now it measures.
  ASSERT_TRUE(WaitFor([&] { return session_->Tap("Start").Ok() && session_->Value("Measure", "IsVisible") == "True"; }, 30))
      << session_->Run("GetControlsIds()").text;
  for (const double heading : {300.0, 210.0, 120.0, 30.0}) {
    ASSERT_NO_FATAL_FAILURE(TurnTo(heading));
    ASSERT_NO_FATAL_FAILURE(Tap("Measure"));
  }
  EXPECT_TRUE(session_->WaitForValue("CompassVerdict", "Text", [](const std::string& v) { return v == "OK"; }, 20))
      << session_->Value("CompassVerdict", "Text") << "\n" << session_->Run("GetControlsIds()").text;
  EXPECT_EQ(session_->Value("CompassAzimuths", "Text"), "(300\u00B0) (210\u00B0) (120\u00B0) (30\u00B0)");
  session_->Shot("70-compass-finished");
}

}  // namespace
