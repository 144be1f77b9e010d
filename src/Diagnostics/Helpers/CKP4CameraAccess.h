#pragma once
// The camera the camera tests look through: one sensor chosen at start, then the newest frame on
// each request. The default goes through the device manager's camera; tests put their own.

#include <functional>
#include <memory>

#include "Devices/Camera/processing/CameraSnapshot.h"

class WQCamera;

namespace Diagnostics {
namespace Helpers {

class IKP4Camera {
 public:
  virtual ~IKP4Camera() = default;
  // Selects the sensor and starts the stream; false when there is no camera or it refuses.
  virtual bool Start(int sensor) = 0;
  virtual bool Grab(CameraSnapshot& frame) = 0;
  // Stops the stream only when Start started it: a stream the program runs for its own pictures
  // keeps running.
  virtual void Stop() = 0;
};

// Over a camera found on each use (null: no camera).
class CKP4CameraAccess : public IKP4Camera {
 public:
  explicit CKP4CameraAccess(std::function<WQCamera*()> camera) : camera_(std::move(camera)) {}
  bool Start(int sensor) override;
  bool Grab(CameraSnapshot& frame) override;
  void Stop() override;

 private:
  std::function<WQCamera*()> camera_;
  bool startedHere_ = false;
  int previousSensor_ = 0;
};

IKP4Camera& GetCamera();
// Null restores the device manager's camera.
void SetCamera(std::shared_ptr<IKP4Camera> camera);

}  // namespace Helpers
}  // namespace Diagnostics
