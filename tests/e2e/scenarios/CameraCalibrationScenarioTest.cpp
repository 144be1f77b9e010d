// The camera calibration end to end, walked from Home with the service mode on: System, "System
// Tools", "Managers", "Camera Manager", "Camera Calibration Manager", "Calibrate Cameras", then
// "Run calibraion" on the fake camera serving a picture of the marker target; back on the manager
// the top camera's quality reads "GOOD", "Generate Universal Calibration" without a card says
// nothing, and "Save calibration" writes "CamCalibration.dat" and says nothing.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSystem = 402;
constexpr int kSystemTools = 239;
constexpr int kManagers = 240;
constexpr int kCameraManager = 24;
constexpr int kCalibrationManager = 23;
constexpr int kCalibrateCamera = 21;

class CameraCalibrationScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-e2e-camera-target-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    pictures_ = pattern;
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    std::error_code ignored;
    fs::remove_all(pictures_, ignored);
  }
  void StartSession() {
    // The target as the front camera sees it, square-on from 800 mm, made by the developer tool.
    ASSERT_EQ(E2e::E2eSession::RunTool(pictures_, "camera target --out '" + (pictures_ / "sensor0.png").string() + "'"),
              0);
    E2e::SessionOptions options;
    options.settings.push_back("Stng/Temporary/System/ExtendedMode=on");
    options.settings.push_back("Stng/Camera/TopCamClbDist=800");
    options.programEnvironment["YQ_CAMERA_PICTURES"] = pictures_.string();
    session_ = std::make_unique<E2e::E2eSession>(options);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }
  // Every file of that name under the device root.
  std::vector<fs::path> Find(const std::string& name) const {
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::recursive_directory_iterator it(session_->DeviceRoot(), error), end; !error && it != end; it.increment(error))
      if (it->path().filename() == name) found.push_back(it->path());
    return found;
  }

  fs::path pictures_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(CameraCalibrationScenario, ARunOnTheTargetIsGoodAndTheSaveWritesTheCalibrationFile) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(Tap("System", kSystem));
  ASSERT_NO_FATAL_FAILURE(Tap("System Tools", kSystemTools));
  ASSERT_NO_FATAL_FAILURE(Tap("Managers", kManagers));
  ASSERT_NO_FATAL_FAILURE(Tap("Camera Manager", kCameraManager));
  ASSERT_NO_FATAL_FAILURE(Tap("Camera Calibration Manager", kCalibrationManager));
  session_->Shot("23-e2e");
  ASSERT_NO_FATAL_FAILURE(Tap("Calibrate Cameras", kCalibrateCamera));
  ASSERT_NO_FATAL_FAILURE(Tap("Run calibraion", kCalibrateCamera));
  session_->Shot("21-e2e-after-run");

  // The words are chosen when the manager is built: back on it, they tell the run's result.
  // The minus key is the bottom line's "Back".
  ASSERT_TRUE(session_->Run("PressHardwareKey(MINUS)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCalibrationManager) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("TopCameraQuality", "Text"), "GOOD");
  session_->Shot("23-e2e-good");
  // The session has no storage card: the universal header is not written, and nothing is said.
  ASSERT_NO_FATAL_FAILURE(Tap("Generate Universal Calibration", kCalibrationManager));
  EXPECT_EQ(session_->Value("MessageBox", "Text"), "");

  EXPECT_TRUE(Find("CamCalibration.dat").empty()) << "nothing stored before the save";
  ASSERT_NO_FATAL_FAILURE(Tap("Calibrate Cameras", kCalibrateCamera));
  ASSERT_NO_FATAL_FAILURE(Tap("Save calibration", kCalibrateCamera));
  const std::vector<fs::path> files = Find("CamCalibration.dat");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].parent_path().filename(), "CamClbData");
  EXPECT_GT(fs::file_size(files[0]), 0u);
  EXPECT_EQ(session_->Value("MessageBox", "Text"), "") << "a save says nothing";
}

}  // namespace
