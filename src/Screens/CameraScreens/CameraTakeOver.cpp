#include "Screens/CameraScreens/CameraTakeOver.h"

namespace CameraScreens {

namespace {

constexpr int kFrontSensor = 0;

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
    const bool initialised = camera->Initialize(0);
    const bool inMode = !firstMode_ || firstMode_(*camera);
    ready = initialised && inMode;
    savedMode_ = camera->GetMode();
  }
  if (beforeStart) beforeStart();
  // Started and switched to the front sensor whatever the steps before answered: every wait of
  // the camera is bounded, and a camera that does not answer only leaves the picture dark.
  const bool started = camera->Start();
  const bool selected = camera->SelectSensor(kFrontSensor);
  return ready && started && selected ? kStreaming : kNotAnswering;
}

void CameraTakeOver::Restore(const std::function<void()>& afterSensor) {
  WQCamera* camera = camera_;
  camera_ = nullptr;
  if (!camera || !owns_) {
    if (afterSensor) afterSensor();
    return;
  }
  if (camera->GetSensorIndex() != savedSensor_) camera->SelectSensor(savedSensor_);
  if (afterSensor) afterSensor();
  camera->SetMode(savedMode_);
  if (!wasRunning_) camera->Stop();
  owns_ = false;
}

const wchar_t* OutcomeMessage(CameraTakeOver::Outcome outcome) {
  switch (outcome) {
    case CameraTakeOver::kNoCamera: return L"No camera";
    case CameraTakeOver::kNotAnswering: return L"The camera does not answer";
    default: return nullptr;
  }
}

}  // namespace CameraScreens
