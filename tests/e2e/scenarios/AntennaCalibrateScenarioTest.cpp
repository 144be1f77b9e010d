// "Calibrate" on the antenna screen (252) follows the antenna the board reports: greyed (a tap
// leaves the screen where it is) while the simulated board says its input is the internal antenna
// ("/par/ant/curinp" "int"), opening the antenna calibration (22) soon after the board switches
// to the external one through its control socket (the screen looks again every 3 s, the board
// controller asks the board every second), greyed again once it switches back. Greyed is no
// automation property ("IsActive" is the kit's disabled flag), so the tap is the reading.
// With the external input, "Start" and "Accept" on 22 write the measured levels into the board
// and the external antenna's settings.

#include <gtest/gtest.h>


#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kSettings = 249;
constexpr int kAntenna = 252;
constexpr int kCalibration = 22;
constexpr const char* kControl = "ANTENNA";
// The screen's 3 s look and the controller's 1 s question, with room for a loaded sanitizer run.
constexpr int kFollowSeconds = 10;

class AntennaCalibrateScenario : public ::testing::Test {
 protected:
  // The board with its control socket, and what a walk adds to the device root.
  void Begin(E2e::SessionOptions options = {}) {
    options.boardArguments = {"--power-control", kControl};
    session_ = std::make_unique<E2e::E2eSession>(options);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never answered";
  }
  // Home -> Settings -> Antenna (252).
  void OpenAntennaScreen() {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(session_->Tap("Settings").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kSettings) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->Tap("Antenna").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kAntenna) << session_->CurrentScreenObject();
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  // One line to the board's control socket; its answer.
  std::string Control(const std::string& line) { return E2e::BoardControl(session_->DeviceRoot(), kControl, line); }
  // Taps "Calibrate" until the taps do what `opens` says (the calibration screen shows, or 252
  // stays); the seconds that took, -1 when it did not within the bound. A tap that opened the
  // calibration while that was not wanted goes back to 252 before the next one.
  double SecondsUntilCalibrate(bool opens) {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    why_ = "no tap did it within the bound";
    // Two quick taps at one place make a double tap, which presses no button: "greyed" needs two
    // taps in a row that stay.
    int stayed = 0;
    while (elapsed() < kFollowSeconds) {
      const E2e::CommandResult tapped = session_->Tap("Calibrate");
      if (!tapped.Ok()) return Failed("the tap failed: " + tapped.text);
      const int shown = session_->CurrentScreenId();
      stayed = shown == kCalibration ? 0 : stayed + 1;
      if (opens ? shown == kCalibration : stayed == 2) return elapsed();
      if (shown == kCalibration && !session_->Tap("BottomStatusBar:Minus").Ok()) return Failed("no way back from 22");
      if (session_->CurrentScreenId() != kAntenna) return Failed("the tap led to " + session_->CurrentScreenObject());
    }
    return -1;
  }
  double Failed(const std::string& why) {
    why_ = why;
    return -1;
  }
  std::string why_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(AntennaCalibrateScenario, CalibrateFollowsTheAntennaInputTheBoardReports) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  ASSERT_NO_FATAL_FAILURE(OpenAntennaScreen());
  ASSERT_GE(SecondsUntilCalibrate(false), 0) << "the internal antenna is in use: Calibrate is greyed; " << why_;
  EXPECT_FALSE(session_->Shot("252-calibrate-internal-input-e2e").empty());

  ASSERT_EQ(Control("param /par/ant/curinp ext"), "ok");
  const double on = SecondsUntilCalibrate(true);
  ASSERT_GE(on, 0) << "Calibrate never followed the external input: " << why_;
  std::printf("[ calibrate opens after the board's switch ] %.1f s\n", on);
  EXPECT_FALSE(session_->Shot("22-opened-by-calibrate-e2e").empty());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Minus").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAntenna);
  EXPECT_FALSE(session_->Shot("252-calibrate-external-input-e2e").empty());

  ASSERT_EQ(Control("param /par/ant/curinp int"), "ok");
  EXPECT_GE(SecondsUntilCalibrate(false), 0) << "Calibrate stayed active on the internal input: " << why_;
}

// The action screen's antenna tile shows the external antenna's icon while the board reports the
// external input, and the placement's icon again once it reports the internal one.
TEST_F(AntennaCalibrateScenario, TheActionScreensAntennaIconFollowsTheInputTheBoardReports) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2) << session_->CurrentScreenObject();
  const std::string placement = session_->Value("Antenna", "HoldType");
  ASSERT_FALSE(placement.empty()) << "the tile names no icon";
  EXPECT_NE(placement, "ExternalAntenna") << "the internal antenna is in use";

  ASSERT_EQ(Control("param /par/ant/curinp ext"), "ok");
  EXPECT_TRUE(session_->WaitForValue("Antenna", "HoldType", [](const std::string& v) { return v == "ExternalAntenna"; },
                                     kFollowSeconds))
      << "the icon never followed the external input: " << session_->Value("Antenna", "HoldType");
  EXPECT_FALSE(session_->Shot("2-external-antenna-e2e").empty());

  ASSERT_EQ(Control("param /par/ant/curinp int"), "ok");
  EXPECT_TRUE(session_->WaitForValue("Antenna", "HoldType", [&](const std::string& v) { return v == placement; },
                                     kFollowSeconds))
      << "the placement's icon did not come back: " << session_->Value("Antenna", "HoldType");
}

// The calibration of the external antenna from "Calibrate": "Start" (no delay) measures the
// board's spectrum, "Accept" writes each band's level in tenths of a dB into the board's item of
// "/par/spectr/calibext" and keeps it in the external antenna's settings. The simulated board's
// AGC means are 20, 22, ... (the levels half of them).
TEST_F(AntennaCalibrateScenario, AcceptWritesTheMeasuredLevelsOfTheExternalAntennaIntoTheBoard) {
  E2e::SessionOptions options;
  // The delay is a GNSS setting: the receiver's own settings file holds it.
  options.prepareRoot = [](const std::filesystem::path& root) {
    std::ofstream device(root / "Mounted Volume" / "YQ Data" / "Settings" / "SubDB" / "SIM00000001.ini",
                         std::ios::app);
    device << "Stng/Gnss/Duration/Delay=0\n";
    return static_cast<bool>(device);
  };
  ASSERT_NO_FATAL_FAILURE(Begin(options));
  ASSERT_EQ(Control("param /par/ant/curinp ext"), "ok");
  ASSERT_NO_FATAL_FAILURE(OpenAntennaScreen());
  ASSERT_GE(SecondsUntilCalibrate(true), 0) << why_;

  ASSERT_TRUE(session_->Tap("Start").Ok());
  ASSERT_TRUE(session_->WaitForValue("Accept", "IsVisible", [](const std::string& v) { return v == "True"; }, 120))
      << "no result to accept: " << session_->Value("CalibrationStatus", "Text") << "\n"
      << session_->TraceTail(40);
  session_->Shot("22-result-e2e");
  EXPECT_EQ(session_->Value("Level GPS L1", "Text"), "10.0");
  ASSERT_TRUE(session_->Tap("Accept").Ok());
  EXPECT_TRUE(session_->WaitForValue("CalibrationStatus", "Text",
                                     [](const std::string& v) { return v == "Spectrum Data Recorded"; }, 10))
      << session_->Value("CalibrationStatus", "Text");
  session_->Shot("22-recorded-e2e");
  const std::string transcript = session_->Transcript();
  EXPECT_NE(transcript.find("set,/par/spectr/calibext/0,100"), std::string::npos) << "GPS L1 at 10.0 dB";
  EXPECT_NE(transcript.find("set,/par/spectr/calibext/5,150"), std::string::npos) << "GLN L3 at 15.0 dB";
  // The settings file is written a moment after the change, by the quick tasks' queue: the walk
  // watches the file until the value is there (the bound only ends a run where it never comes).
  const auto kept = [&] {
    const std::optional<std::string> value = session_->Ini("Stng/Antenna/Calibration/External/GPS_L1");
    return value && std::atof(value->c_str()) == 10.0;
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!kept() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(kept()) << session_->Ini("Stng/Antenna/Calibration/External/GPS_L1").value_or("(none)");

  // Opened again, the screen shows the calibration the board now holds for its input. The screen
  // reads it once, as it is built, for the input the program last read from the board; while the
  // board still takes the lists item by item that read can miss, and the cells stay empty until
  // the screen is opened again (the bound only ends a run where the level never comes).
  std::string level;
  const auto reopenUntil = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  do {
    ASSERT_TRUE(session_->Tap("BottomStatusBar:Minus").Ok());
    ASSERT_GE(SecondsUntilCalibrate(true), 0) << why_;
    session_->WaitForValue("Level GLN L3", "Text", [](const std::string& v) { return v == "15.0"; }, 5);
    level = session_->Value("Level GLN L3", "Text");
  } while (level != "15.0" && std::chrono::steady_clock::now() < reopenUntil);
  EXPECT_EQ(level, "15.0") << session_->CurrentScreenObject();
}

}  // namespace
