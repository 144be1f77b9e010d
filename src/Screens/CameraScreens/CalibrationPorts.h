#pragma once
// The camera and calibrator that the calibration buttons (`Commands::CamClb*`) act on: the
// camera of the camera views (the device manager's unless a test or the gallery put another)
// and that camera's calibrator. The screens install them where nothing else has; each screen
// hands its still picture to the commands through `StillPictureView`.

#include <functional>

#include "Devices/Camera/processing/CameraImage.h"
#include "Commands/CameraCommands/CameraPorts.h"

class CKP4CameraImageControl;
class WQCamera;

namespace CameraScreens {

// A grabbed picture in the form the calibrator reads and draws on.
class GrabbedPicture : public Commands::ICameraImage {
 public:
  explicit GrabbedPicture(std::shared_ptr<CameraImage> image) : image_(std::move(image)) {}
  int GetCameraIndex() const override { return image_->SensorFlag() ? 1 : 0; }
  Commands::CameraImagePtr Clone() const override;
  CameraImage& Image() const { return *image_; }

 private:
  std::shared_ptr<CameraImage> image_;
};

enum class GrabResult { kNone, kGrabbed, kNoCamera, kNoFrame };

class CalibrationCamera : public Commands::ICameraDevice, public Commands::ICameraCalibrator {
 public:
  Commands::CameraImagePtr GrabFrameAsImage() override;
  int GetSelectedCamera() const override;
  void SelectCamera(int camera) override;

  bool Step1(const Commands::ICameraImage& image, int distanceMm) override;
  Commands::CalibrationPoints GetPoints(int camera) const override;
  bool Save() override;
  bool Reload() override;
  void GenerateUniversal() override;
  void LoadUniversal() override;

  // What the last grab for a calibration run found.
  GrabResult LastGrab() const { return lastGrab_; }

 private:
  GrabResult lastGrab_ = GrabResult::kNone;
};

// The program's one instance; installed into the commands' environment where it is empty.
CalibrationCamera& InstallCalibrationPorts();

// The still picture of a calibration screen as the commands see it; `redrawn` runs after every
// run so that the screen can tell what the run found.
class StillPictureView : public Commands::ICameraImageView {
 public:
  StillPictureView(CKP4CameraImageControl* control, std::function<void()> redrawn)
      : control_(control), redrawn_(std::move(redrawn)) {}
  void ShowImage(const Commands::CameraImagePtr& image) override;
  void Redraw() override;

 private:
  CKP4CameraImageControl* control_;
  std::function<void()> redrawn_;
};

}  // namespace CameraScreens
