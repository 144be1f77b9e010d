/*
 * Holds the motion mode, the timer state and the host's callbacks between calls that arrive one at
 * a time from the host. The timer has two flags: the host's permission, and whether it was last
 * asked to run. DrawFrame brings the second in line with the first, the motion mode and the image
 * cache.
 */
#pragma once
// Drives the map for the host: frames, timer-driven motion, steps, drags, centring and fitting,
// and the redraw requests of every part. Owns no window and no timer: the host lends callbacks.

#include "Cartavel/IController.h"
#include "CartavelObjectBase.h"
#include "CoreClock.h"

namespace Cartavel {

enum class MotionMode : int { MoveLeft = 0, MoveRight = 1, MoveUp = 2, MoveDown = 3, ZoomIn = 4, ZoomOut = 5, None = 6 };

// A view in map units: centre and width, with the margin included. The height follows from the
// viewport's aspect.
struct FitViewResult {
  double width;
  double centerX;
  double centerY;
};

class Controller : public CartavelObjectBase, public virtual IController {
 public:
  Controller(MapControlCore& core, const SecondsSource& clock);
  ~Controller() override;

  Dll::Result SetHost(void* hostUser, HostCallback redraw, HostCallback startTimer, HostCallback stopTimer) override;
  // Off at the start; FitView then reports success and leaves the view alone.
  void SetFitEnabled(bool enabled) override { fitEnabled_ = enabled; }
  bool IsTimerEnabled() override { return timerEnabled_; }
  // Stores the permission without asking for a frame, so the timer itself starts or stops at the
  // next DrawFrame.
  void SetTimerEnabled(bool enabled) override { timerEnabled_ = enabled; }
  Dll::Result OnTimer() override;
  Dll::Result DrawFrame() override;
  void NoOperation() override {}
  Dll::Result StartZoomIn() override;
  Dll::Result StartZoomOut() override;
  Dll::Result StartMoveLeft() override;
  Dll::Result StartMoveRight() override;
  Dll::Result StartMoveUp() override;
  Dll::Result StartMoveDown() override;
  Dll::Result StopMotion() override;
  Dll::Result StepLeft() override;
  Dll::Result StepRight() override;
  Dll::Result StepUp() override;
  Dll::Result StepDown() override;
  Dll::Result ZoomInStep() override;
  Dll::Result ZoomOutStep() override;
  Dll::Result MoveBy(float dx, float dy) override;
  Dll::Result EndKeyNavigation() override;
  Dll::Result CenterOn(const MarshalUnivCoord& coord) override;
  Dll::Result FitView() override;
  // Nothing is checked here; the kind is examined when GetPanFactor uses it.
  void SetPanStep(double step, int kind) override {
    panStep_ = step;
    panStepKind_ = kind;
  }

  void RequestRedraw();
  void SetTimerRunning(bool run);
  bool IsTimerRunning() const { return timerRunning_; }
  MotionMode GetMotionMode() const { return motionMode_; }
  // Map units per pan step.
  double GetPanFactor() const;
  FitViewResult ComputeFitView(TMarshalRect<double> rect, PointD anchor) const;

 private:
  Dll::Result SetModeGuarded(MotionMode mode);
  void SetMode(MotionMode mode);
  void StartTimer();
  void StopTimer();
  void PanBy(double dx, double dy);
  void PanStep(double dx, double dy);
  void ZoomBy(double levels);

  bool fitEnabled_ = false;
  // Follows the requests made, even when no timer callback is set.
  bool timerRunning_ = false;
  double panStep_ = 10.0;
  int panStepKind_ = 0;
  MotionMode motionMode_ = MotionMode::None;
  // Set by steps, zooming, drags and timer motion, and cleared by EndKeyNavigation.
  bool movedByKeys_ = false;
  bool timerEnabled_ = false;
  CoreStopwatch motionClock_;
  void* hostUser_ = nullptr;
  HostCallback redraw_ = nullptr;
  HostCallback startTimer_ = nullptr;
  HostCallback stopTimer_ = nullptr;
};

}  // namespace Cartavel
