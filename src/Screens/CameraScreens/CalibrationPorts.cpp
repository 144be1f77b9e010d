#include "Screens/CameraScreens/CalibrationPorts.h"

#include "Devices/Camera/WQCamera.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Screens/CameraScreens/CameraTakeOver.h"

namespace CameraScreens {

Commands::CameraImagePtr GrabbedPicture::Clone() const {
  return std::make_shared<GrabbedPicture>(std::make_shared<CameraImage>(*image_));
}

Commands::CameraImagePtr CalibrationCamera::GrabFrameAsImage() {
  WQCamera* camera = CameraViews::GetCamera();
  if (!camera) {
    lastGrab_ = GrabResult::kNoCamera;
    return nullptr;
  }
  CameraSnapshot frame;
  // One grab, its answer not looked at: the run works on the picture the camera gave, and a run
  // that found no target shows that picture.
  lastGrab_ = camera->GrabFrame(frame) ? GrabResult::kGrabbed : GrabResult::kNoFrame;
  auto image = std::make_shared<CameraImage>();
  if (!WQCamera::FrameToImage(frame, true, image.get())) {
    lastGrab_ = GrabResult::kNoFrame;
    return nullptr;
  }
  image->SetFrameNumber(frame.frameNumber);
  image->SetSensorFlag(frame.sensorIndex == 1);
  return std::make_shared<GrabbedPicture>(std::move(image));
}

int CalibrationCamera::GetSelectedCamera() const {
  WQCamera* camera = CameraViews::GetCamera();
  return camera ? camera->GetSensorIndex() : 0;
}

void CalibrationCamera::SelectCamera(int index) {
  WQCamera* camera = CameraViews::GetCamera();
  if (!camera) return;
  // The camera knows which sensor it has (one path on some devices): it toggles itself.
  if (index != camera->GetSensorIndex()) camera->ToggleSensor();
}

bool CalibrationCamera::Step1(const Commands::ICameraImage& image, int distanceMm) {
  WQCamera* camera = CameraViews::GetCamera();
  const auto* picture = dynamic_cast<const GrabbedPicture*>(&image);
  if (!camera || !picture) return false;
  const double distance = distanceMm;
  return camera->Calibrator().CalibrateFromImage(picture->Image(), &distance);
}

Commands::CalibrationPoints CalibrationCamera::GetPoints(int index) const {
  Commands::CalibrationPoints points;
  WQCamera* camera = CameraViews::GetCamera();
  if (!camera) return points;
  std::vector<std::vector<Yt::YVector3d>> grid;
  camera->Calibrator().GetGridScreenPoints(index, grid);
  for (const auto& row : grid) {
    std::vector<Commands::CalibrationPoint> line;
    line.reserve(row.size());
    for (const Yt::YVector3d& p : row) line.push_back({p.x, p.y});
    points.push_back(std::move(line));
  }
  return points;
}

bool CalibrationCamera::Save() {
  WQCamera* camera = CameraViews::GetCamera();
  return camera && camera->Calibrator().SaveCalibration();
}

bool CalibrationCamera::Reload() {
  WQCamera* camera = CameraViews::GetCamera();
  return camera && camera->Calibrator().LoadFile(camera->Calibrator().FilePath());
}

void CalibrationCamera::GenerateUniversal() {
  if (WQCamera* camera = CameraViews::GetCamera()) camera->Calibrator().GenerateUniversalHeader();
}

void CalibrationCamera::LoadUniversal() {
  if (WQCamera* camera = CameraViews::GetCamera()) camera->Calibrator().LoadUniversal();
}

CalibrationCamera& InstallCalibrationPorts() {
  static CalibrationCamera ports;
  Commands::CameraEnvironment environment = Commands::GetCameraEnvironment();
  if (!environment.camera) environment.camera = &ports;
  if (!environment.calibrator) environment.calibrator = &ports;
  Commands::SetCameraEnvironment(environment);
  return ports;
}

void StillPictureView::ShowImage(const Commands::CameraImagePtr& image) {
  const auto* picture = dynamic_cast<const GrabbedPicture*>(image.get());
  if (control_ && picture) control_->SetPicture(&picture->Image(), true);
}

void StillPictureView::Redraw() {
  if (control_) control_->InvalidateArea();
  if (redrawn_) redrawn_();
}

}  // namespace CameraScreens
