/*
 * Presses the camera commands against recording fakes and checks what they called, stored or
 * showed. The fixture installs a fake camera and calibrator as the commands' environment and a
 * recorder as their screen services; views and plots go straight into a command's constructor.
 * Commands run through a direct Do(), so the outcome can be checked on the next line. The
 * orientation buttons bypass that environment and reach a WQCamera through the finder of
 * CameraViews.
 */
#include "Commands/CameraCommands/CameraCommands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Camera/FakeCameraDriver.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Devices/Camera/WQCamera.h"
#include "Core/tests/CoreTestKit.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

// A frame without pixels, carrying only the index of its camera; a clone is a separate object with
// the same index.
class FakeImage : public Commands::ICameraImage {
 public:
  explicit FakeImage(int camera) : camera_(camera) {}
  int GetCameraIndex() const override { return camera_; }
  Commands::CameraImagePtr Clone() const override { return std::make_shared<FakeImage>(camera_); }

 private:
  int camera_;
};

class FakeCamera : public Commands::ICameraDevice {
 public:
  Commands::CameraImagePtr GrabFrameAsImage() override {
    // The image takes the index selected at this moment, so a later switch does not change it.
    // Null stands for a failed grab.
    return grabs ? std::make_shared<FakeImage>(selected) : nullptr;
  }
  int GetSelectedCamera() const override { return selected; }
  void SelectCamera(int camera) override { selected = camera; }
  bool grabs = true;
  int selected = 0;
};

// Step1 notes its distance in a list of its own, so `calls` holds just the save, reload, generate
// and load actions in their order.
class FakeCalibrator : public Commands::ICameraCalibrator {
 public:
  bool Step1(const Commands::ICameraImage&, int distance) override {
    distances.push_back(distance);
    return succeeds;
  }
  Commands::CalibrationPoints GetPoints(int camera) const override {
    // A single point whose x is the camera asked for: camera 1 gives (1, 2), so a test can see
    // which index arrived.
    return {{{double(camera), 2.0}}};
  }
  bool Save() override {
    // Logged before the result is returned, so a failing save still shows up as attempted.
    calls.push_back("save");
    return saves;
  }
  bool saves = true;
  bool Reload() override {
    calls.push_back("reload");
    return reloads;
  }
  void GenerateUniversal() override { calls.push_back("generate"); }
  void LoadUniversal() override { calls.push_back("load"); }
  bool succeeds = true;
  bool reloads = true;
  std::vector<int> distances;
  std::vector<std::string> calls;
};

class FakeView : public Commands::ICameraImageView {
 public:
  void ShowImage(const Commands::CameraImagePtr& image) override { shown.push_back(image); }
  void Redraw() override { ++redraws; }
  std::vector<Commands::CameraImagePtr> shown;
  int redraws = 0;
};

// One object implements both plot interfaces, so sky plot and stake-out buttons write into a
// single list and their order can be compared as a whole.
class FakePlots : public Commands::ICameraSkyPlot, public Commands::ICameraStakeOutPlot {
 public:
  void TakeShot() override { calls.push_back("shot"); }
  void ClearPicture() override { calls.push_back("clear"); }
  void Accept() override { calls.push_back("accept"); }
  void Redraw() override { calls.push_back("redraw"); }
  void AddPoint() override { calls.push_back("add"); }
  void ResetPoints() override { calls.push_back("reset"); }
  bool GetTestCompass() const override { return compass; }
  void SetTestCompass(bool on) override { compass = on; }
  void StartTest(double distance, double angle) override {
    // std::to_string writes six decimals, so 12.5 is logged as "12.500000".
    calls.push_back("test " + std::to_string(distance) + " " + std::to_string(angle));
  }
  std::vector<std::string> calls;
  bool compass = false;
};

class CameraCommandsTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    kit_.Start();
    Commands::SetScreenServices(&services_);
    Commands::SetCameraEnvironment({&camera_, &calibrator_});
  }
  // The environment and the services are plain pointers to members of this fixture, so both are
  // removed while those members still exist. The base was set up first and goes down last.
  void TearDown() override {
    Commands::SetCameraEnvironment({});
    Commands::SetScreenServices(nullptr);
    kit_.Stop();
    CoreSettingsTest::TearDown();
  }
  KitWorld kit_;
  RecordingScreenServices services_;
  FakeCamera camera_;
  FakeCalibrator calibrator_;
};

TEST_F(CameraCommandsTest, TestAnglesWrapAsTheStepsAreComputed) {
  using Commands::kTestAngleStep;
  using Commands::kTwoPi;
  // Up from 6.28: the sum minus 2 pi, 6.28 + step - 2 pi (about 0.00554 rad).
  EXPECT_NEAR(Commands::TestAngleUp(6.28), 6.28 + kTestAngleStep - kTwoPi, 1e-15);
  EXPECT_NEAR(Commands::TestAngleUp(6.28), 0.00554, 1e-5);
  // 0.004 - 0.00873 is negative, so 2 pi is added, which gives about 6.27846.
  EXPECT_NEAR(Commands::TestAngleDown(0.004), 0.004 - kTestAngleStep + kTwoPi, 1e-15);
  // A sum of exactly 2 pi stays.
  EXPECT_EQ(Commands::TestAngleUp(kTwoPi - kTestAngleStep), (kTwoPi - kTestAngleStep) + kTestAngleStep);
  // Exactly zero is not negative and so does not wrap to 2 pi.
  EXPECT_EQ(Commands::TestAngleDown(kTestAngleStep), 0.0);

  // The buttons step the camera's own test orientation, whatever the calibration screens
  // installed (here nothing at all); without a camera they do nothing.
  Commands::SetCameraEnvironment({});
  Commands::CamStakeOutAngle1Up().Do();
  CameraHost host;
  // An empty sleep keeps the device from spending real time in waits made through the host.
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  WQCamera device(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
  CameraViews::SetCameraFinder([&device] { return &device; });
  // The first two values sit next to the two wrap points, the third far from both.
  device.TestOrientation() = {{6.28, 0.004, 1.0}};
  Commands::CamStakeOutAngle1Up().Do();
  Commands::CamStakeOutAngle2Down().Do();
  // Up and then down from 1.0 meets no wrap, so the value returns to its start but for rounding.
  Commands::CamStakeOutAngle3Up().Do();
  Commands::CamStakeOutAngle3Down().Do();
  // The finder captures `device` by reference, so it must be removed before this local is
  // destroyed; a later lookup would otherwise reach a dead object.
  CameraViews::SetCameraFinder(nullptr);
  EXPECT_NEAR(device.TestOrientation()[0], 6.28 + kTestAngleStep - kTwoPi, 1e-15);
  EXPECT_NEAR(device.TestOrientation()[1], 0.004 - kTestAngleStep + kTwoPi, 1e-15);
  EXPECT_NEAR(device.TestOrientation()[2], 1.0, 1e-15);
}

TEST_F(CameraCommandsTest, CalibrationStepShowsTheFrameAndKeepsThePointsOnSuccess) {
  Settings::SetValueTextById("Stng/Camera/TopCamClbDist", L"1500", Settings::kStoreAndMap);
  // Camera 1 instead of the default 0, so the x of 1.0 expected below cannot come from an
  // untouched index.
  camera_.selected = 1;
  FakeView view;
  Commands::CalibrationPoints points;
  bool success = false;
  Commands::CamClbStep1(nullptr, &view, &points, &success).Do();
  EXPECT_TRUE(success);
  EXPECT_EQ(calibrator_.distances, std::vector<int>{1500});
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0][0].x, 1.0);  // the image's camera
  EXPECT_EQ(view.shown.size(), 1u);
  EXPECT_EQ(view.redraws, 1);

  calibrator_.succeeds = false;
  // The list still holds the point of the first press; once it is emptied, anything found in it
  // afterwards would come from the failed step.
  points.clear();
  Commands::CamClbStep1(nullptr, &view, &points, &success).Do();
  EXPECT_FALSE(success);
  EXPECT_TRUE(points.empty());

  camera_.grabs = false;
  // Preset to true, so the false expected below must have been written by the command even though
  // no frame was grabbed.
  success = true;
  Commands::CamClbStep1(nullptr, &view, &points, &success).Do();
  EXPECT_FALSE(success);
}

TEST_F(CameraCommandsTest, CalibratorCameraAndSettingButtons) {
  Commands::CamClbSave().Do();
  Commands::CamClbReload().Do();
  Commands::CamClbGenerateUniversal().Do();
  Commands::CamClbLoadUniversal().Do();
  EXPECT_EQ(calibrator_.calls, (std::vector<std::string>{"save", "reload", "generate", "load"}));
  // Only the reload speaks: a saved calibration and a written header show no box.
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].text, "Calibration reloaded successfully");
  EXPECT_EQ(services_.boxes[0].kind, 1);
  EXPECT_EQ(services_.boxes[0].timeoutSeconds, 1000.0f);

  // Two presses take the selection from 0 to 1 and back to 0, so the button toggles instead of
  // counting up.
  Commands::CamClbSwitchCam().Do();
  EXPECT_EQ(camera_.selected, 1);
  Commands::CamClbSwitchCam().Do();
  EXPECT_EQ(camera_.selected, 0);

  for (const char* id : {"Stng/Camera/Brightness", "Stng/Camera/Contrast", "Stng/Camera/Saturation"}) {
    // 80 differs from the expected 50, so the check below cannot pass on values the command left
    // alone.
    Settings::SetValueTextById(id, L"80", Settings::kStoreAndMap);
  }
  Commands::CamManResetToDefaults().Do();
  for (const char* id : {"Stng/Camera/Brightness", "Stng/Camera/Contrast", "Stng/Camera/Saturation"}) {
    EXPECT_EQ(Settings::GetObjectById(id)->GetValue(), L"50") << id;
  }
}

// Only a failed reload says so; a save that wrote nothing and a header say nothing.
TEST_F(CameraCommandsTest, AFailedReloadSaysSoAndAFailedSaveSaysNothing) {
  calibrator_.reloads = false;
  calibrator_.saves = false;
  Commands::CamClbReload().Do();
  Commands::CamClbSave().Do();
  Commands::CamClbGenerateUniversal().Do();
  EXPECT_EQ(calibrator_.calls, (std::vector<std::string>{"reload", "save", "generate"}));
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].text, "Calibration could not be reloaded");
}

TEST_F(CameraCommandsTest, PlotButtons) {
  FakePlots plots;
  Commands::CamSkyPlotTakeShot(&plots).Do();
  Commands::CamSkyPlotClear(&plots).Do();
  Commands::CamSkyPlotAccept(&plots).Do();
  Commands::CamStakeOutAddPoint(&plots).Do();
  Commands::CamStakeOutClear(&plots).Do();
  // Five presses leave six entries: the sky plot's clear also redraws, while the stake-out's clear
  // only resets the points.
  EXPECT_EQ(plots.calls, (std::vector<std::string>{"shot", "clear", "redraw", "accept", "add", "reset"}));
  // The camera manager's three run the same actions.
  plots.calls.clear();
  Commands::CamManTakeShot(&plots).Do();
  Commands::CamManClear(&plots).Do();
  Commands::CamManAccept(&plots).Do();
  EXPECT_EQ(plots.calls, (std::vector<std::string>{"shot", "clear", "redraw", "accept"}));
  // With no plot there is nothing to compare; the check is that the press returns.
  Commands::CamManAccept(nullptr).Do();
  Commands::CamStakeOutSwitchTestCompass(&plots).Do();
  EXPECT_TRUE(plots.compass);
  Commands::CamStakeOutSwitchTestCompass(&plots).Do();
  EXPECT_FALSE(plots.compass);
  // The test target comes from the two settings, the angle in degrees as stored.
  Settings::SetValueTextById("Stng/Camera/CamTstDist", L"12.5", Settings::kStoreAndMap);
  Settings::SetValueTextById("Stng/Camera/CamTstAng", L"30", Settings::kStoreAndMap);
  Commands::CamStakeOutTestAction(&plots).Do();
  EXPECT_EQ(plots.calls.back(), "test 12.500000 30.000000");
  Commands::CamStakeOutTestAction(nullptr).Do();
}

}  // namespace
