#include "Screens/CameraScreens/CameraTakeOver.h"

namespace CameraScreens {

namespace {

constexpr int kFrontSensor = 0;
constexpr int kStreamTries = 5;

}  // namespace

CameraTakeOver::Outcome CameraTakeOver::Take(WQCamera* camera, const std::function<void()>& beforeStart) {
  owns_ = camera != nullptr;
  camera_ = camera;
  if (!camera) return kNoCamera;
  wasRunning_ = camera->IsRunning();
  bool ready = true;
  if (camera->IsInitialized()) {
    savedSensor_ = camera->GetSensorIndex();
    if (wasRunning_) camera->Stop();
    savedMode_ = camera->GetMode();
    ready = camera->SetMode(mode_);
  } else {
    ready = camera->Initialize(0) && (!firstMode_ || firstMode_(*camera));
    savedSensor_ = camera->GetSensorIndex();
    savedMode_ = camera->GetMode();
  }
  if (beforeStart) beforeStart();
  ready = ready && camera->Start() && camera->SelectSensor(kFrontSensor);
  return ready ? kStreaming : kNotAnswering;
}

void CameraTakeOver::Restore() {
  WQCamera* camera = camera_;
  camera_ = nullptr;
  if (!camera || !owns_) return;
  if (camera->GetSensorIndex() != savedSensor_) camera->SelectSensor(savedSensor_);
  camera->SetMode(savedMode_);
  if (!wasRunning_) camera->Stop();
  owns_ = false;
}

bool GrabMovingFrame(WQCamera& camera, CameraSnapshot& latest) {
  if (!camera.IsRunning() || !camera.GrabFrame(latest)) return false;
  const int first = latest.frameNumber;
  for (int i = 0; i < kStreamTries; ++i) {
    if (!camera.GrabFrame(latest)) return false;
    if (latest.frameNumber != first) return true;
  }
  return false;
}

const wchar_t* OutcomeMessage(CameraTakeOver::Outcome outcome) {
  switch (outcome) {
    case CameraTakeOver::kNoCamera: return L"No camera";
    case CameraTakeOver::kNotAnswering: return L"The camera does not answer";
    default: return nullptr;
  }
}

}  // namespace CameraScreens
