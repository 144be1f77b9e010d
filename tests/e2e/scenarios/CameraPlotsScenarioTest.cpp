// The camera sky plot walked from Home on the simulated board: System, "System Tools", "Managers",
// "Camera Manager", "Camera Experimental". The board is turned by hand through its control
// socket: facing north the horizon's north point (its light red ring) is in the camera picture,
// facing south it is not; the sky chart marks the board's satellites above the horizon (green
// discs) and the camera's field of view (the red outline). The plots are read from the screen's
// pixels. "Back" returns to the camera manager.

#include <gtest/gtest.h>


#include <unistd.h>

#include <chrono>
#include <cstdio>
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

// The sky chart (52, 56, 420 x 420) and the flat plot over the preview (516, 240, 256 x 192).
struct Area {
  int x0, y0, x1, y1;
};
constexpr Area kChart{52, 56, 472, 476};
constexpr Area kFlat{516, 240, 772, 432};
constexpr int kChartCentreY = 56 + 210;

struct Colour {
  int count = 0;
  double meanY = 0;
};

// The pixels of exactly this colour inside the area of a shot, through the standard-library PNG
// reader beside the Python client.
Colour ColourIn(const std::string& png, const char* rgb, const Area& area) {
  Colour colour;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("yq-camera-plot-" + std::to_string(::getpid()) + ".png");
  std::ofstream(file, std::ios::binary) << png;
  const std::string program =
      "import sys; sys.path.insert(0, '" + std::string(E2E_PYTHON_SCRIPTS) + "'); import png_colours as p; w, s, rows = p.pixels('" +
      file.string() + "'); q = [y for y in range(" + std::to_string(area.y0) + ", " + std::to_string(area.y1) +
      ") for x in range(" + std::to_string(area.x0) + ", " + std::to_string(area.x1) +
      ") if tuple(rows[y][x * s:x * s + 3]) == (" + rgb + ")]; print(len(q), sum(q) / max(len(q), 1))";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("/usr/bin/python3 -c \"" + program + "\"").c_str(), "r"),
                                             ::pclose);
  if (!pipe || std::fscanf(pipe.get(), "%d %lf", &colour.count, &colour.meanY) != 2) colour.count = -1;
  pipe.reset();
  std::filesystem::remove(file);
  return colour;
}

constexpr const char* kOutlineRed = "255, 0, 0";
constexpr const char* kNorthRing = "255, 68, 68";
constexpr const char* kSatelliteGreen = "0, 255, 0";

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
  // Shots until the test holds, for at most `seconds`; the last shot's outcome.
  bool ShotsUntil(const std::function<bool(const std::string& png)>& done, int seconds, std::string& last) {
    return WaitFor([&] {
      last = session_->Shot("26-e2e-poll");
      return !last.empty() && done(last);
    }, seconds);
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

  // Facing north, a little up: the north point lies in the picture, the outline is drawn in the
  // chart's northern half and the board's satellites above the horizon are on the chart.
  std::string png;
  // Before the first pose the north point stands in the flat plot's corner: wait for the outline
  // the first update draws as well.
  EXPECT_TRUE(ShotsUntil(
      [](const std::string& shot) {
        return ColourIn(shot, kNorthRing, kFlat).count > 0 && ColourIn(shot, kOutlineRed, kChart).count > 0;
      },
      20, png))
      << "no north point in the picture";
  const Colour northOutline = ColourIn(png, kOutlineRed, kChart);
  EXPECT_GT(northOutline.count, 0) << "no field of view on the chart";
  EXPECT_LT(northOutline.meanY, kChartCentreY) << "the field of view in the northern half of the chart";
  EXPECT_TRUE(ShotsUntil([](const std::string& shot) { return ColourIn(shot, kSatelliteGreen, kChart).count > 0; }, 20, png))
      << "no satellite on the chart";
  session_->Shot("26-e2e-north");

  // Turned to the south: north leaves the picture.
  ASSERT_NO_FATAL_FAILURE(Turn(180, 5));
  EXPECT_TRUE(ShotsUntil([](const std::string& shot) { return ColourIn(shot, kNorthRing, kFlat).count == 0; }, 20, png))
      << "the north point stays in the picture";
  // The heading is smoothed over a few messages: the field of view swings round to the south.
  EXPECT_TRUE(ShotsUntil([](const std::string& shot) {
    const Colour outline = ColourIn(shot, kOutlineRed, kChart);
    return outline.count > 0 && outline.meanY > kChartCentreY + 40;
  }, 20, png)) << ColourIn(png, kOutlineRed, kChart).meanY;
  session_->Shot("26-e2e-south");

  // "Back" is the bottom line's left button.
  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Minus", kCameraManager));
}

}  // namespace
