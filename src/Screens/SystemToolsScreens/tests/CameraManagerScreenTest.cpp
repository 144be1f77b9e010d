// The camera manager over a camera on the fake driver: the camera's state put back on leaving in
// the three start states (off, brought up but stopped, running on the bottom sensor), the
// settings overwritten from the camera on opening, and a setting changed elsewhere reaching the
// camera and the slider.

#include <memory>
#include <string>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Screens/SystemToolsScreens/CameraManagerScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"

namespace {

// Runs the camera manager screen against a real WQCamera whose driver is fake, so the tests can
// read back what the screen did to the camera. SetUp hands that camera to the screen through the
// camera finder. Each test opens the screen by its id, then checks the camera, the settings or the
// controls. Leaving means switching to the home screen and draining pending work, and only after
// that is the camera's restored state compared.
class CameraManagerScreenTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    CameraHost host;
    host.deviceKind = [] { return 1; };
    // Waits requested through this hook take no time.
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    // The finder reads camera_ on each call, so a test may replace the camera without registering
    // it again.
    CameraViews::SetCameraFinder([this] { return camera_.get(); });
  }
  void TearDown() override {
    // The screen is left while the finder and the camera still exist, because leaving puts the
    // camera's state back. The camera itself is destroyed last.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    CameraViews::SetCameraFinder(nullptr);
    SystemToolsScreensTest::TearDown();
    camera_.reset();
  }
  // Null when another screen is current, so the tests' null checks also prove that the right
  // screen opened.
  CameraManagerScreen* Screen() { return dynamic_cast<CameraManagerScreen*>(Current()); }
  void Leave() {
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }

  std::unique_ptr<WQCamera> camera_;
};

TEST_F(CameraManagerScreenTest, CameraStateIsPutBackInEveryStartState) {
  struct Case {
    const char* name;
    bool initialise;
    bool run;
    // Sensor 0 is the top camera and 1 the bottom one; mode 0 is preview and 2 is photo.
    int sensor;
    int mode;
  };
  const Case cases[] = {
      {"off", false, false, 0, 0},
      {"stopped in photo mode", true, false, 0, 2},
      {"running on the bottom sensor", true, true, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraHost host;
    host.deviceKind = [] { return 1; };
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    // A new camera for each case keeps the previous case's sensor and mode from leaking in. The
    // old one is destroyed here, after its screen was left.
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    if (c.initialise) {
      ASSERT_TRUE(camera_->Initialize(0));
      camera_->SetMode({c.mode, false});
      camera_->SelectSensor(c.sensor);
      if (c.run) {
        ASSERT_TRUE(camera_->Start());
      }
    }
    Open(CameraManagerScreen::kScreenId);
    ASSERT_NE(Screen(), nullptr);
    // Shown: running in the preview mode on the top camera.
    EXPECT_TRUE(camera_->IsInitialized());
    EXPECT_TRUE(camera_->IsRunning());
    EXPECT_EQ(camera_->GetSensorIndex(), 0);
    EXPECT_EQ(camera_->GetMode().mode, 0);
    Leave();
    // In the bottom sensor case the screen showed sensor 0 in mode 0, so reading 1 and 2 here
    // proves a restore. In the off case only the running flag differs from the shown state.
    EXPECT_EQ(camera_->IsRunning(), c.run);
    EXPECT_EQ(camera_->GetSensorIndex(), c.sensor);
    EXPECT_EQ(camera_->GetMode().mode, c.mode);
  }
}

TEST_F(CameraManagerScreenTest, SettingsFollowTheCameraAndReachIt) {
  ASSERT_TRUE(camera_->Initialize(0));
  camera_->SetBrightness(30);
  camera_->SetContrast(70);
  camera_->SetSaturation(40);
  // Differs from the camera's 30 on purpose, so the check after opening shows which side won.
  Settings::SetValue(std::string("Stng/Camera/Brightness"), 90, 0);
  Open(CameraManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  // Opening overwrites the settings with what the camera holds.
  EXPECT_EQ(Settings::GetValueIntById("Stng/Camera/Brightness"), 30);
  EXPECT_EQ(Settings::GetValueIntById("Stng/Camera/Contrast"), 70);
  EXPECT_EQ(Settings::GetValueIntById("Stng/Camera/Saturation"), 40);
  // Slider 1 is contrast, hence the 70 set on the camera above.
  ASSERT_NE(Screen()->GetSlider(1), nullptr);
  EXPECT_EQ(Screen()->GetSlider(1)->GetValue(), 70);

  // A change from elsewhere while shown: the camera and the slider follow.
  Settings::SetValue(std::string("Stng/Camera/Contrast"), 20, 0);
  RunUntilIdle();
  EXPECT_EQ(camera_->GetContrast(), 20);
  EXPECT_EQ(Screen()->GetSlider(1)->GetValue(), 20);
  // Out of range is held by the camera.
  Settings::SetValue(std::string("Stng/Camera/Saturation"), 150, 0);
  RunUntilIdle();
  // The 150 written to the setting arrives as 100, the upper limit.
  EXPECT_EQ(camera_->GetSaturation(), 100);
}

TEST_F(CameraManagerScreenTest, NoCameraShowsTheScreenAndChangesNothing) {
  // The fixture's camera still exists but the screen cannot find it, so it serves as a witness
  // that must stay uninitialised.
  CameraViews::SetCameraFinder([] { return static_cast<WQCamera*>(nullptr); });
  Open(CameraManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  Settings::SetValue(std::string("Stng/Camera/Brightness"), 40, 0);
  Leave();
  EXPECT_FALSE(camera_->IsInitialized());
}

TEST_F(CameraManagerScreenTest, TwoButtonsApartEndAboveTheBottomLine) {
  Open(CameraManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  auto* calibration = Find<CGUIObject>("Camera Calibration Manager");
  auto* experimental = Find<CGUIObject>("Camera Experimental");
  ASSERT_NE(calibration, nullptr);
  ASSERT_NE(experimental, nullptr);
  EXPECT_EQ(experimental->GetRelYPos(), calibration->GetRelYPos() + calibration->GetHeight() + 30);
  EXPECT_LE(experimental->GetAbsYPos() + experimental->GetHeight(), 440);
  EXPECT_EQ(Find<CGUIObject>("Camera StakeOut"), nullptr);
}

// Each property's label is as wide as its text (the recorder's glyphs are half the font size).
TEST_F(CameraManagerScreenTest, PropertyLabelsAreSizedToTheirText) {
  Open(CameraManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  auto* first = Find<CKP4LabelControl>("Brightness:");
  ASSERT_NE(first, nullptr);
  // The font id comes from a live label, so the recorder can load the very font the captions use.
  const FontResource_t font = first->GetLabel()->GetFont();
  Leave();
  CFntWrap::SetInstance(new CFntWrapRecorder());
  CFntWrap::GetInstance()->LoadFont(font, "recorder", 20, 0);
  Open(CameraManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  for (const std::string caption : {"Brightness:", "Contrast:", "Saturation:"}) {
    auto* label = Find<CKP4LabelControl>(caption);
    ASSERT_NE(label, nullptr) << caption;
    // At font size 20 a glyph is 10 wide: "Contrast:" has 9 characters and gives 90, "Brightness:"
    // has 11 and gives 110.
    EXPECT_EQ(label->GetWidth(), 10.0f * static_cast<float>(caption.size())) << caption;
  }
  // Left first, so this screen is no longer current when its font wrapper is deleted.
  Leave();
  CFntWrap::DeleteInstance();
}

TEST_F(CameraManagerScreenTest, TheBottomLineShowsNoCaptionOverThePreview) {
  Open(CameraManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(Screen()->GetBottomLineButtons().firstOption);
  EXPECT_FALSE(Screen()->GetBottomLineButtons().secondOption);
  ASSERT_NE(manager_->GetBottomLine(), nullptr);
  EXPECT_TRUE(manager_->GetBottomLine()->GetCaptionLabel()->IsInvisible());
}

}  // namespace
