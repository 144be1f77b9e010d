#pragma once
// The camera the views find while a test runs: a camera over the fake driver (no waits, no
// stored calibration), installed as the views' camera and taken out again when it goes.

#include <memory>
#include <string>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Controls/Camera/CameraViewsCamera.h"

class FakeViewsCamera {
 public:
  // With a folder, the driver serves its pictures (FakeCameraDriver::ServePictures).
  explicit FakeViewsCamera(const std::string& pictures = {}) {
    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
    if (!pictures.empty()) driver->ServePictures(pictures);
    camera_ = std::make_unique<WQCamera>(std::move(driver), host);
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
