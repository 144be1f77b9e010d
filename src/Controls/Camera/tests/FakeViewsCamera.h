#pragma once
// The camera the views find while a test runs: a camera over the fake driver (no waits, no
// stored calibration), installed as the views' camera and taken out again when it goes.

#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "Camera/WQCamera.h"
#include "Controls/Camera/CameraViewsCamera.h"

class FakeViewsCamera {
 public:
  FakeViewsCamera() {
    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    WQCamera* camera = camera_.get();
    CameraViews::SetCameraFinder([camera] { return camera; });
  }
  ~FakeViewsCamera() { CameraViews::SetCameraFinder(nullptr); }
  FakeViewsCamera(const FakeViewsCamera&) = delete;
  FakeViewsCamera& operator=(const FakeViewsCamera&) = delete;

  WQCamera* get() const { return camera_.get(); }

 private:
  std::unique_ptr<WQCamera> camera_;
};
