/*
 * Looks the camera up anew on each call; an installed finder's answer is final, even when null,
 * and the device manager is asked just without one.
 */
#include "Controls/Camera/CameraViewsCamera.h"

#include "DeviceManager/WQKP4DeviceManager.h"

namespace CameraViews {

namespace {

std::function<WQCamera*()>& Finder() {
  static std::function<WQCamera*()> finder;
  return finder;
}

}  // namespace

WQCamera* GetCamera() {
  if (Finder()) return Finder()();
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices ? devices->GetCamera() : nullptr;
}

void SetCameraFinder(std::function<WQCamera*()> finder) { Finder() = std::move(finder); }

}  // namespace CameraViews
