#pragma once
// The device's camera as the photo recorder drives it.

#include "Devices/Camera/WQCamera.h"
#include "Survey/Media/MediaPorts.h"

namespace Media {

class WQCameraPhotoCamera : public IPhotoCamera {
 public:
  explicit WQCameraPhotoCamera(WQCamera& camera) : camera_(camera) {}
  bool IsInitialized() const override { return camera_.IsInitialized(); }
  bool Initialize(int startMode) override { return camera_.Initialize(startMode); }
  bool IsRunning() const override { return camera_.IsRunning(); }
  bool Start() override { return camera_.Start(); }
  void Shutdown() override { camera_.Shutdown(); }
  int SelectedSensor() const override { return camera_.GetSensorIndex(); }
  bool SelectSensor(int index) override { return camera_.SelectSensor(index); }
  int ModeNumber() const override { return camera_.GetMode().mode; }
  bool Zoomed() const override { return camera_.GetMode().zoom; }
  bool ApplyMode(int mode) override { return camera_.ApplyMode(mode); }
  bool RestoreMode(int mode, bool zoom) override {
    CameraModeRequest request;
    request.mode = mode;
    request.zoom = zoom;
    return camera_.SetMode(request);
  }
  // A frame the stream still delivers from the other sensor is no picture of this one.
  bool GrabFrame(CameraSnapshot& frame, int sensor) override {
    return camera_.GrabFrameFromSensor(frame, sensor) && frame.sensorIndex == sensor;
  }

 private:
  WQCamera& camera_;
};

}  // namespace Media
