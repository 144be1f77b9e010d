#pragma once
// What a camera screen does to the device's camera while it is shown: on activation the sensor,
// the mode and the running state are noted and the camera is brought up in the screen's mode on
// the top sensor; on deactivation they are put back. Shared by the camera manager and the
// experimental camera screens.

#include "Devices/Camera/WQCamera.h"

namespace SystemToolsScreens {

class CameraOwnership {
 public:
  // The mode the screen shows its picture in: 0 the 640 x 480 preview, 2 the 1024 x 768 photo.
  explicit CameraOwnership(int mode) : mode_(mode) {}

  // Null camera: nothing to own, nothing to put back.
  void Take(WQCamera* camera);
  void Restore(WQCamera* camera);

  int GetSavedSensor() const { return savedSensor_; }
  bool WasRunning() const { return wasRunning_; }
  const CameraModeRequest& GetSavedMode() const { return savedMode_; }

 private:
  int mode_;
  int savedSensor_ = 0;
  bool wasRunning_ = false;
  CameraModeRequest savedMode_{0, false};
  bool taken_ = false;
};

}  // namespace SystemToolsScreens
