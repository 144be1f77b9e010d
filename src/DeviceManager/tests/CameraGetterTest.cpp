/*
 * Checks how the device manager hands out its camera, using a fake driver supplied through the
 * host's hooks. The first test follows the camera from none before Init, through one running
 * instance, to none after Close. The second makes the driver's initialisation fail, clears the
 * fault and asks again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "CoreTestKit.h"
#include "DeviceManager/WQKP4DeviceManager.h"

namespace {

// The settings and program folders of the fixture keep the usage counters out of real files.
class CameraGetterTest : public CoreTest::CoreSettingsTest {};

// The driver belongs to the pointer the hook returns; made only receives a plain pointer for
// changing faults later, valid as long as that driver lives. It is filled when the hook runs, not
// when the host is built.
DeviceManagerHost CameraOnlyHost(CameraDriver::FakeCameraDriver::Faults faults, bool photos,
                                 CameraDriver::FakeCameraDriver** made = nullptr) {
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\npcm.yq_capture { type null }\n");
  host.backlightFolder = "/nonexistent-backlight";  // no backlight to drive
  host.cameraDriver = [faults, made] {
    auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
    driver->SetFaults(faults);
    if (made != nullptr) *made = driver.get();
    return driver;
  };
  host.camera.deviceKind = [] { return 3; };
  host.cameraPhotosEnabled = [photos] { return photos; };
  return host;
}

TEST_F(CameraGetterTest, InitialisesInModeZeroAndStartsWhenPhotosAreOn) {
  WQKP4DeviceManager manager;
  EXPECT_EQ(manager.GetCamera(), nullptr);  // before Init there is no camera
  manager.Init(CameraOnlyHost({}, true));
  WQCamera* camera = manager.GetCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->IsInitialized());
  EXPECT_TRUE(camera->IsRunning());
  EXPECT_EQ(camera->GetDeviceKind(), 3);
  EXPECT_EQ(camera->GetMode().mode, 2);
  // A repeated request gives the same object, not a second camera.
  EXPECT_EQ(manager.GetCamera(), camera);
  manager.Close();
  EXPECT_EQ(manager.GetCamera(), nullptr);
}

TEST_F(CameraGetterTest, FailedInitialisationIsRetriedOnTheNextRequest) {
  CameraDriver::FakeCameraDriver::Faults faults;
  faults.failInit = true;
  WQKP4DeviceManager manager;
  CameraDriver::FakeCameraDriver* fake = nullptr;
  manager.Init(CameraOnlyHost(faults, false, &fake));
  WQCamera* camera = manager.GetCamera();
  // A failed initialisation still yields a camera object, so callers must check IsInitialized as
  // well as null.
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->IsInitialized());
  ASSERT_NE(fake, nullptr);
  fake->SetFaults({});
  // Clearing the faults alone changes nothing in the camera; this further GetCamera call makes the
  // new attempt.
  EXPECT_TRUE(manager.GetCamera()->IsInitialized());
  EXPECT_FALSE(camera->IsRunning());  // photos off: initialised, not started
}

}  // namespace
