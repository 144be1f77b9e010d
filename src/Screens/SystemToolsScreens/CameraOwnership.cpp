/*
 * Borrows the camera for a screen: Take notes its state and switches it over, and Restore puts
 * that state back, so a second Take without a Restore between would save the screen's own state.
 */
#include "Screens/SystemToolsScreens/CameraOwnership.h"

namespace SystemToolsScreens {

namespace {
constexpr int kTopSensor = 0;
constexpr int kPreviewMode = 0;
constexpr int kPhotoMode = 2;
}  // namespace

void CameraOwnership::Take(WQCamera* camera) {
  taken_ = camera != nullptr;
  if (!camera) return;
  wasRunning_ = camera->IsRunning();
  if (camera->IsInitialized()) {
    savedSensor_ = camera->GetSensorIndex();
    if (camera->IsRunning()) camera->Stop();
    savedMode_ = camera->GetMode();
    camera->SetMode({mode_, false});
  } else {
    camera->Initialize(kPreviewMode);
    if (mode_ == kPhotoMode)
      camera->ResetToPhotoMode();
    else
      camera->ApplyMode640x480();
    // Read after the switch, so for a camera first initialised here the saved mode is the screen's
    // own.
    savedMode_ = camera->GetMode();
  }
  camera->Start();
  camera->SelectSensor(kTopSensor);
}

void CameraOwnership::Restore(WQCamera* camera) {
  // Leaving a screen that never got the camera must not stop someone else's picture.
  if (!camera || !taken_) return;
  taken_ = false;
  if (camera->GetSensorIndex() != savedSensor_) camera->SelectSensor(savedSensor_);
  camera->SetMode(savedMode_);
  // Only the running state is undone; a camera initialised by Take stays initialised.
  if (!wasRunning_) camera->Stop();
}

}  // namespace SystemToolsScreens
