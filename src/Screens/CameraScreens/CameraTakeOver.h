#pragma once
// A screen that shows the live picture takes the camera over while it is shown: it saves the
// sensor, mode and running state, switches to the mode it needs and streams the front sensor;
// on leaving it puts the sensor and mode back and stops a camera that was stopped before. Every
// wait of the camera is bounded, so a camera that does not answer ends in a false result and the
// screen says so instead of freezing.

#include <functional>

#include "Devices/Camera/WQCamera.h"

namespace CameraScreens {

class CameraTakeOver {
 public:
  enum Outcome { kStreaming, kNoCamera, kNotAnswering };

  // mode: the request for an initialised camera; firstMode: what sets that mode up right after
  // a first initialisation.
  CameraTakeOver(CameraModeRequest mode, std::function<bool(WQCamera&)> firstMode)
      : mode_(mode), firstMode_(std::move(firstMode)) {}

  // Up to the start: the caller fits its preview between the mode switch and the start.
  Outcome Take(WQCamera* camera, const std::function<void()>& beforeStart);
  // Puts back the camera that was taken, whichever camera the views look through by now: a
  // finder changed while the screen showed would leave the taken one streaming in its mode.
  // afterSensor runs once the sensor is back, before the mode and the running state.
  void Restore(const std::function<void()>& afterSensor = nullptr);
  bool Owns() const { return owns_; }
  const CameraModeRequest& SavedMode() const { return savedMode_; }

 private:
  CameraModeRequest mode_;
  std::function<bool(WQCamera&)> firstMode_;
  int savedSensor_ = 0;
  CameraModeRequest savedMode_;
  bool wasRunning_ = false;
  bool owns_ = false;
  WQCamera* camera_ = nullptr;
};

// The message line of an outcome, translated in the context; empty while the camera streams.
const wchar_t* OutcomeMessage(CameraTakeOver::Outcome outcome);

}  // namespace CameraScreens
