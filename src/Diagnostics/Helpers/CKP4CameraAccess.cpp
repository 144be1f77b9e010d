#include "Diagnostics/Helpers/CKP4CameraAccess.h"

#include <mutex>

#include "DeviceManager/WQKP4DeviceManager.h"

namespace Diagnostics {
namespace Helpers {
namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
std::shared_ptr<IKP4Camera>& Installed() {
  static std::shared_ptr<IKP4Camera> camera;
  return camera;
}

}  // namespace

bool CKP4CameraAccess::Start(int sensor) {
  WQCamera* camera = camera_ ? camera_() : nullptr;
  if (!camera || !camera->IsInitialized()) return false;
  if (!startedHere_) previousSensor_ = camera->GetSensorIndex();
  camera->SelectSensor(sensor);
  if (!camera->IsRunning()) startedHere_ = camera->Start();
  return camera->IsRunning();
}

bool CKP4CameraAccess::Grab(CameraSnapshot& frame) {
  WQCamera* camera = camera_ ? camera_() : nullptr;
  return camera && camera->IsRunning() && camera->GrabFrame(frame);
}

void CKP4CameraAccess::Stop() {
  WQCamera* camera = camera_ ? camera_() : nullptr;
  if (!camera) return;
  // The program's other views expect the sensor they chose.
  camera->SelectSensor(previousSensor_);
  if (startedHere_) camera->Stop();
  startedHere_ = false;
}

IKP4Camera& GetCamera() {
  static CKP4CameraAccess deviceManager([]() -> WQCamera* {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    return manager ? manager->GetCamera() : nullptr;
  });
  std::lock_guard<std::mutex> guard(Lock());
  return Installed() ? *Installed() : deviceManager;
}

void SetCamera(std::shared_ptr<IKP4Camera> camera) {
  std::lock_guard<std::mutex> guard(Lock());
  Installed() = std::move(camera);
}

}  // namespace Helpers
}  // namespace Diagnostics
