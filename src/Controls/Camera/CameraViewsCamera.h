#pragma once
// The camera the camera views grab from and set the preview of: the device manager's unless a
// test or a tool put another. GUI thread.

#include <functional>

class WQCamera;

namespace CameraViews {

WQCamera* GetCamera();
// Null restores the device manager's camera.
void SetCameraFinder(std::function<WQCamera*()> finder);

}  // namespace CameraViews
