// The camera made the way the device manager makes it, with no settings reader of its own: it
// follows the program's settings, the picture percentages and the maximum resolution.

#include <gtest/gtest.h>

#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "Devices/Camera/WQCamera.h"

namespace {

class CameraProgramSettingsTest : public CoreTest::CoreSettingsTest {
 protected:
  std::unique_ptr<WQCamera> Make() {
    auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
    fake_ = driver.get();
    CameraHost host;
    host.deviceKind = [] { return 1; };
    host.sleep = [](int) {};
    host.calibrationDataFolder = Host("camera-data");
    return std::make_unique<WQCamera>(std::move(driver), std::move(host));
  }

  CameraDriver::FakeCameraDriver* fake_ = nullptr;
};

TEST_F(CameraProgramSettingsTest, PictureSettingsAndMaximumResolutionComeFromTheSettings) {
  Settings::SetValueTextById("Stng/Camera/Brightness", L"0", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Camera/Contrast", L"100", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Camera/UseMaxResolution", L"on", Settings::kDeferChange);
  const auto camera = Make();
  EXPECT_EQ(camera->GetMode().mode, 4);
  ASSERT_TRUE(camera->Initialize(0));
  EXPECT_EQ(camera->GetBrightness(), 0);
  EXPECT_EQ(fake_->Register(0x335E), 80);
  EXPECT_EQ(camera->GetContrast(), 100);
  EXPECT_EQ(fake_->Register(0x335C), 80);
  EXPECT_EQ(fake_->OutputWidth(), 2048);

  // Off, and a percentage that is no number, give the photo mode and the middle value.
  Settings::SetValueTextById("Stng/Camera/UseMaxResolution", L"off", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Camera/Saturation", L"", Settings::kDeferChange);
  const auto second = Make();
  ASSERT_TRUE(second->Initialize(0));
  EXPECT_EQ(second->GetMode().mode, 2);
  EXPECT_EQ(second->GetSaturation(), 50);
}

}  // namespace
