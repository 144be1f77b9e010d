// The action screen's camera panel over the fake camera: the front camera running in photo mode
// behind a video control whose preview window is 144, 68, 512 x 384, the bottom camera after the
// choice changes, the video hidden once a survey starts, and the main window filled again when the
// screen is left.

#include <gtest/gtest.h>

#include "ActionScreenWorld.h"
#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Screens/ActionScreen/Commands/ActionScreenCommands.h"
#include "Screens/ActionScreen/Controls/CKP4AS_CameraControl.h"

namespace ActionScreenTest {
namespace {

class CameraPanelTest : public ActionScreenWorld {
 protected:
  void SetUp() override {
    ActionScreenWorld::SetUp();
    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    CameraViews::SetCameraFinder([this] { return camera_.get(); });
  }
  void TearDown() override {
    manager_->ClearScreenCache();
    CameraViews::SetCameraFinder(nullptr);
    ActionScreenWorld::TearDown();
    camera_.reset();
  }
  std::unique_ptr<WQCamera> camera_;
};

TEST_F(CameraPanelTest, TheFrontCameraRunsBehindTheVideoUntilASurveyStarts) {
  ActionScreen::CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  ActionScreen::CKP4AS_CameraControl* panel = screen->GetCameraControl();
  EXPECT_TRUE(panel->IsShown()) << "the panel stays; its video comes and goes";
  EXPECT_EQ(panel->GetVideo(), nullptr);
  ActionScreen::CameraButtonCommand().Do();
  Advance(100);
  ASSERT_NE(panel->GetVideo(), nullptr);
  ASSERT_TRUE(panel->GetVideo()->IsShown());
  EXPECT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetMode().mode, 2);
  EXPECT_EQ(camera_->GetSensorIndex(), 0) << "the front camera first";
  const CameraViews::PreviewWindow window = panel->GetVideo()->GetPreviewWindow();
  EXPECT_EQ(window, (CameraViews::PreviewWindow{144, 68, 512, 384}));

  Model().overlayFirstPage = false;
  Model().redrawRequested = true;
  Advance(100);
  EXPECT_EQ(camera_->GetSensorIndex(), 1) << "the bottom camera";

  survey_->StartSurvey();
  Model().redrawRequested = true;
  Advance(100);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_TRUE(panel->GetVideo()->IsInvisible());
}

TEST_F(CameraPanelTest, LeavingTheScreenFillsTheWindowAgainWhoeverClearedIt) {
  ActionScreen::CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(window_, nullptr);
  window_->SetFullOpacity(false);
  screen->OnDeactivate();
  EXPECT_TRUE(window_->GetFullOpacity()) << "the panel never showed, the fill comes back all the same";
}

}  // namespace
}  // namespace ActionScreenTest
