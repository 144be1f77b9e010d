#pragma once
// How the host drives the map: frames, timer ticks, motion, steps, drags, centring and fitting.
// Every operation answering a Dll::Result catches everything; nothing throws across the border.

#include "Cartavel/ValueTypes.h"
#include "Utils/Library/DllResult.h"

#include <boost/noncopyable.hpp>

namespace Cartavel {

using HostCallback = void (*)(void* hostUser);

class IController : private boost::noncopyable {
 public:
  virtual ~IController() = default;
  virtual Dll::Result SetHost(void* hostUser, HostCallback redraw, HostCallback startTimer,
                              HostCallback stopTimer) = 0;
  virtual void SetFitEnabled(bool enabled) = 0;
  virtual bool IsTimerEnabled() = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;
  virtual Dll::Result OnTimer() = 0;
  virtual Dll::Result DrawFrame() = 0;
  virtual void NoOperation() = 0;
  virtual Dll::Result StartZoomIn() = 0;
  virtual Dll::Result StartZoomOut() = 0;
  virtual Dll::Result StartMoveLeft() = 0;
  virtual Dll::Result StartMoveRight() = 0;
  virtual Dll::Result StartMoveUp() = 0;
  virtual Dll::Result StartMoveDown() = 0;
  virtual Dll::Result StopMotion() = 0;
  virtual Dll::Result StepLeft() = 0;
  virtual Dll::Result StepRight() = 0;
  virtual Dll::Result StepUp() = 0;
  virtual Dll::Result StepDown() = 0;
  virtual Dll::Result ZoomInStep() = 0;
  virtual Dll::Result ZoomOutStep() = 0;
  virtual Dll::Result MoveBy(float dx, float dy) = 0;
  virtual Dll::Result EndKeyNavigation() = 0;
  virtual Dll::Result CenterOn(const MarshalUnivCoord& coord) = 0;
  virtual Dll::Result FitView() = 0;
  // kind 0: pixels per step; 1: metres on the ground per step.
  virtual void SetPanStep(double step, int kind) = 0;
};

}  // namespace Cartavel
