/*
 * Turns host calls and timer ticks into changes of the viewer's centre and zoom, and draws the
 * frames that show them. A Start call merely stores a motion mode and asks for a redraw; DrawFrame
 * then decides whether the timer must run, and OnTimer moves the map by the time elapsed since the
 * last tick. Moves made here also check whether the selected shape has been left behind. SetHost
 * must come first for redraw and timer requests to reach the host, as the callbacks are null until
 * then.
 */
#include "Controller.h"

#include "BackgroundParts.h"
#include "CoGoManager.h"
#include "GuiRender.h"
#include "LayersDrawingManager.h"
#include "MapViewer.h"
#include "RenderConfig.h"
#include "RenderCounters.h"
#include "ResultGuard.h"

#include <cmath>
#include <stdexcept>

namespace Cartavel {

namespace {
// Counted in pan steps, not pixels: with the default step of 10 pixels this is 900 pixels a
// second.
constexpr double kPanStepsPerSecond = 90.0;
constexpr double kZoomLevelsPerSecond = 1.5;
constexpr double kZoomStep = 0.0078125;  // 1/128 of a level
}  // namespace

Controller::Controller(MapControlCore& core, const SecondsSource& clock)
    : CartavelObjectBase(core), motionClock_(clock) {}

// The handler subscribed in SetHost captures this object, so it has to be gone before the object
// is. The key is the same one used there.
Controller::~Controller() { GetMapViewer().viewChanged.Unsubscribe(EventHandling::KeyOf(this)); }

void Controller::RequestRedraw() {
  if (redraw_ != nullptr) redraw_(hostUser_);
}

// Restarting the clock keeps the idle time before the start out of the first tick, which would
// otherwise make the map jump.
void Controller::StartTimer() {
  timerRunning_ = true;
  motionClock_.Restart();
  if (startTimer_ != nullptr) startTimer_(hostUser_);
}

// Asks for one more frame after the stop. That frame does not lead to another, because
// SetTimerRunning returns early when the state is unchanged.
void Controller::StopTimer() {
  timerRunning_ = false;
  if (stopTimer_ != nullptr) stopTimer_(hostUser_);
  RequestRedraw();
}

void Controller::SetTimerRunning(bool run) {
  if (run == timerRunning_) return;
  if (run) StartTimer();
  else StopTimer();
}

// The mode is stored before the redraw request, so a host that draws at once inside the callback
// already sees it and starts the timer. Ending a motion snaps to the centre; switching from one
// motion to another does not. Setting the current mode again has no effect.
void Controller::SetMode(MotionMode mode) {
  if (motionMode_ == mode) return;
  motionMode_ = mode;
  RequestRedraw();
  if (motionMode_ == MotionMode::None) GetLayersDrawingManager().SnapToCentre();
}

Dll::Result Controller::SetModeGuarded(MotionMode mode) {
  return GuardResult([&] { SetMode(mode); });
}

// The callbacks are stored before the subscription, so a view change reported from then on reaches
// the new host. On a controller at rest the final SetMode changes nothing, while a running motion
// is ended.
Dll::Result Controller::SetHost(void* hostUser, HostCallback redraw, HostCallback startTimer, HostCallback stopTimer) {
  return GuardResult([&] {
    hostUser_ = hostUser;
    redraw_ = redraw;
    startTimer_ = startTimer;
    stopTimer_ = stopTimer;
    motionClock_.Restart();
    GetMapViewer().viewChanged.Subscribe([this] { RequestRedraw(); }, EventHandling::KeyOf(this));
    SetMode(MotionMode::None);
  });
}

// Kind 0 takes the step as pixels: 10 pixels at 2 pixels per unit are 5 map units. Kind 1 takes it
// in the unit of the measuring segment: if 100 pixels measure 50, a step of 10 is 20 pixels, or 10
// map units. Another kind is accepted by SetPanStep and fails here, at the first pan.
double Controller::GetPanFactor() const {
  const double s = GetMapViewer().GetPixelsPerUnit();
  switch (panStepKind_) {
    case 0: return panStep_ / s;
    case 1: {
      const TMarshalRect<float>& segment = GetMapViewer().GetFirstMeasuringSegment();
      float lengths[3];
      GetMapViewer().GetSegmentLengths(lengths);
      const double pixels = static_cast<double>(segment.right - segment.left);
      return panStep_ * pixels / static_cast<double>(lengths[0]) / s;
    }
    default: throw std::runtime_error("Not implemented exception");
  }
}

// Takes pan steps, fractions included, and scales them to map units. The selection check comes
// after the move because it judges the new centre.
void Controller::PanBy(double dx, double dy) {
  const double f = GetPanFactor();
  const PointD c = GetMapViewer().GetCenterPoint();
  GetMapViewer().SetCenterPoint({c.x + f * dx, c.y + f * dy});
  GetLayersDrawingManager().DropSelectionIfMovedAway();
}

// Panning sets the follow position to 0, which zooming leaves alone. The flag tells
// EndKeyNavigation that there is a move to finish with a snap.
void Controller::PanStep(double dx, double dy) {
  PanBy(dx, dy);
  GetMapViewer().SetFollowPosition(0);
  movedByKeys_ = true;
}

void Controller::ZoomBy(double levels) {
  MapViewer& viewer = GetMapViewer();
  viewer.SetZoomLevel(viewer.GetZoomLevel() + levels);
  GetLayersDrawingManager().DropSelectionIfMovedAway();
  movedByKeys_ = true;
}

Dll::Result Controller::StartZoomIn() { return SetModeGuarded(MotionMode::ZoomIn); }
Dll::Result Controller::StartZoomOut() { return SetModeGuarded(MotionMode::ZoomOut); }
Dll::Result Controller::StartMoveLeft() { return SetModeGuarded(MotionMode::MoveLeft); }
Dll::Result Controller::StartMoveRight() { return SetModeGuarded(MotionMode::MoveRight); }
Dll::Result Controller::StartMoveUp() { return SetModeGuarded(MotionMode::MoveUp); }
Dll::Result Controller::StartMoveDown() { return SetModeGuarded(MotionMode::MoveDown); }
Dll::Result Controller::StopMotion() { return SetModeGuarded(MotionMode::None); }
Dll::Result Controller::StepLeft() { return GuardResult([&] { PanStep(-1.0, 0.0); }); }
Dll::Result Controller::StepRight() { return GuardResult([&] { PanStep(1.0, 0.0); }); }
// Up is negative because map y grows downwards.
Dll::Result Controller::StepUp() { return GuardResult([&] { PanStep(0.0, -1.0); }); }
Dll::Result Controller::StepDown() { return GuardResult([&] { PanStep(0.0, 1.0); }); }
Dll::Result Controller::ZoomInStep() { return GuardResult([&] { ZoomBy(kZoomStep); }); }
Dll::Result Controller::ZoomOutStep() { return GuardResult([&] { ZoomBy(-kZoomStep); }); }

// The centre moves against the drag, so the map content goes with the pointer. At 4 pixels per
// unit a drag of 20 pixels to the right takes the centre from x = 100 to 95. A scale of 0 would
// divide by zero, so the distance is then used unscaled.
Dll::Result Controller::MoveBy(float dx, float dy) {
  return GuardResult([&] {
    MapViewer& viewer = GetMapViewer();
    const double s = viewer.GetPixelsPerUnit();
    const double ex = s != 0.0 ? dx / s : dx, ey = s != 0.0 ? dy / s : dy;
    const PointD c = viewer.GetCenterPoint();
    viewer.SetCenterPoint({c.x - ex, c.y - ey});
    GetLayersDrawingManager().DropSelectionIfMovedAway();
    viewer.SetFollowPosition(0);
    movedByKeys_ = true;
  });
}

// The flag is also set by drags and timer motion. Clearing it makes a second call without a move
// in between do nothing.
Dll::Result Controller::EndKeyNavigation() {
  return GuardResult([&] {
    if (movedByKeys_) GetLayersDrawingManager().SnapToCentre();
    movedByKeys_ = false;
  });
}

Dll::Result Controller::CenterOn(const MarshalUnivCoord& coord) {
  return GuardResult([&] {
    Dll::Result result = Dll::Result::Success();
    // A refused coordinate becomes an exception here, which skips the selection check and the snap
    // below.
    Dll::ThrowIfFailed(GetMapViewer().SetCenter(result, coord));
    GetLayersDrawingManager().DropSelectionIfMovedAway();
    GetLayersDrawingManager().SnapToCentre();
  });
}

Dll::Result Controller::OnTimer() {
  return GuardResult([&] {
    // Distance depends on elapsed time, not on the tick rate: one tick of 0.1 s pans 9 steps, and
    // two of 0.05 s pan 4.5 each. The restart follows the reading directly, so time spent in the
    // rest of this call counts towards the next tick.
    const double t = motionClock_.GetElapsedSeconds();
    motionClock_.Restart();
    switch (motionMode_) {
      case MotionMode::MoveLeft: PanStep(-kPanStepsPerSecond * t, 0.0); break;
      case MotionMode::MoveRight: PanStep(kPanStepsPerSecond * t, 0.0); break;
      case MotionMode::MoveUp: PanStep(0.0, -kPanStepsPerSecond * t); break;
      case MotionMode::MoveDown: PanStep(0.0, kPanStepsPerSecond * t); break;
      case MotionMode::ZoomIn: ZoomBy(kZoomLevelsPerSecond * t); break;
      case MotionMode::ZoomOut: ZoomBy(-kZoomLevelsPerSecond * t); break;
      case MotionMode::None: break;
    }
    // Checked without motion too, as the timer also runs while images are still loading.
    if (ImageCacheManager::IsRedrawStatus(GetImageCacheManager().TakeLoadingStatus())) RequestRedraw();
  });
}

Dll::Result Controller::DrawFrame() {
  return GuardResult([&] {
    RenderConfig& config = GetRenderConfig();
    config.GetFrameState().BeginFrame();
    GetRenderCounters().Reset();
    BufferedRender& buffer = GetBufferedRender();
    buffer.Clear();
    GraphicState fill;
    fill.colour = {242, 239, 233, 255};
    buffer.GetBatch({fill, {1, 1, 0}});
    const TMarshalRect<float>& v = config.GetViewport();
    // The background is filled first, then layers, then the interface, so that later parts cover
    // earlier ones.
    buffer.AddFilledRect(v.left, v.top, v.right, v.bottom);
    GetLayersDrawingManager().Draw();
    GetImageCacheManager().TrimAfterFrame();
    GetGuiRender().Draw();
    buffer.Flush();
    // Decided after drawing, when the image cache knows what this frame still waits for.
    SetTimerRunning(timerEnabled_ && (motionMode_ != MotionMode::None || !GetImageCacheManager().IsIdle()));
    config.GetFrameState().EndFrame(config.GetSettingsRecord());
    if (config.GetSettingsRecord().IsRedrawForced != 0) RequestRedraw();
  });
}

Dll::Result Controller::FitView() {
  if (!fitEnabled_) return Dll::Result::Success();
  FitViewResult fit{};
  const Dll::Result computed = GuardResult([&] {
    LayersDrawingManager& layers = GetLayersDrawingManager();
    // The anchor follows the selection even when the CoGo bounds are chosen below. The view is
    // then centred on the selected shape and widened until it holds the preview.
    const bool selected = layers.HasSelectedShape();
    const PointD anchor = selected ? layers.GetSelectedShapeCenter() : PointD{kNaN, kNaN};
    // A CoGo preview is what the surveyor is looking at, so while it holds layers it alone is
    // framed; hidden (a map without earth coordinates) it counts nothing, and the system's
    // default extent is shown.
    const CoGoManager& cogo = layers.GetCoGoManager();
    const TMarshalRect<double> rect = !cogo.GetLayers().empty() ? cogo.GetBoundRect()
                                      : selected                ? layers.GetSelectedShapeBoundRect()
                                                                : layers.GetVisibleShapesBoundRect();
    fit = ComputeFitView(rect, anchor);
  });
  if (computed.code != Dll::ResultCode::Success) return computed;
  // The viewer's own answer goes back as it is, code and text alike.
  Dll::Result widened = Dll::Result::Success();
  // Width goes before centre; if the viewer refuses the width, the centre stays as it was.
  GetMapViewer().SetVisibleWidth(widened, fit.width);
  if (widened.code != Dll::ResultCode::Success) return widened;
  return GuardResult([&] { GetMapViewer().SetCenterPoint({fit.centerX, fit.centerY}); });
}

// With an anchor the view is centred there and widened by twice the distance to the rectangle's
// centre, so that the far side still fits. A rectangle 0 to 100 wide with the anchor at x = 80
// needs 100 + 2 * 30 = 160, which spans 0 to 160.
FitViewResult Controller::ComputeFitView(TMarshalRect<double> rect, PointD anchor) const {
  // The local pointer keeps the system alive while the reference below is in use.
  const OuterCoordSystemPtr effective = GetLayersDrawingManager().GetEffectiveCoordSystem();
  const OuterCoordSystemBase& system = *effective;
  if (!rect.IsValid()) {
    // The zero anchor is the fallback for a system whose DefaultExtent sets none.
    anchor = {0.0, 0.0};
    system.DefaultExtent(GetCore(), rect, anchor);
  }
  // A single point has no size to derive a zoom from, so it is replaced by a small square around
  // it. A horizontal or vertical line is left alone, as its other side still gives a width.
  if (rect.left == rect.right && rect.top == rect.bottom) {
    const double half = system.GetPointExtent() * 0.5;
    rect = {rect.left - half, rect.top - half, rect.right + half, rect.bottom + half};
  }
  double sx = std::abs(rect.left - rect.right), sy = std::abs(rect.top - rect.bottom);
  const bool hasAnchor = !std::isnan(anchor.x) && !std::isnan(anchor.y);
  const double cx = (rect.left + rect.right) / 2.0, cy = (rect.top + rect.bottom) / 2.0;
  if (hasAnchor) {
    sx += 2.0 * std::abs(cx - anchor.x);
    sy += 2.0 * std::abs(cy - anchor.y);
  }
  const TMarshalRect<float>& v = GetRenderConfig().GetViewport();
  const double aspect = static_cast<double>((v.right - v.left) / (v.bottom - v.top));
  // The height is turned into the width it needs at this aspect: at 800 by 400, a height of 50
  // needs 100. The factor 4/3 leaves the content three quarters of the view, one eighth free on
  // either side.
  const double width = std::max(sx, aspect * sy) * 1.3333333333333333;
  return hasAnchor ? FitViewResult{width, anchor.x, anchor.y} : FitViewResult{width, cx, cy};
}

}  // namespace Cartavel
