/*
 * Keeps the view, a center in map units and a zoom, and turns it into the transforms between map
 * and screen. Setters store a changed value and raise viewChanged; the viewer's own subscriber
 * then drops the cached matrices, may move the origin to the center, and pulls center and zoom
 * back within their limits through the setters. The matrices are computed again when next needed.
 * The host's calls build on this state and report caught errors as NaN values or a result code.
 */
#include "MapViewer.h"

#include "Controller.h"
#include "CoordSystems.h"
#include "Geometry.h"
#include "LayersDrawingManager.h"
#include "RenderConfig.h"
#include "ResultGuard.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Cartavel {

MapViewer::MapViewer(MapControlCore& core) : CartavelObjectBase(core) {
  mapToScreen_.SetHandler([this] { return ComputeMapToScreen(); });
  // Derived from the cached forward matrix, so the two must be invalidated together.
  screenToMap_.SetHandler([this] { return mapToScreen_.Get().Inverse(); });
  viewChanged.Subscribe([this] { OnViewChanged(); }, EventHandling::KeyOf(this));
  viewChanged.Subscribe([this] { viewChangedOutside.Raise(); }, EventHandling::KeyOf(&viewChangedOutside));
}

float MapViewer::ViewportHeight() const {
  const TMarshalRect<float>& v = GetRenderConfig().GetViewport();
  return v.bottom - v.top;
}
float MapViewer::ViewportWidth() const {
  const TMarshalRect<float>& v = GetRenderConfig().GetViewport();
  return v.right - v.left;
}

double MapViewer::GetEffectiveZoom() const {
  const RenderSettings& s = GetRenderConfig().GetSettingsRecord();
  // An override hides zoom_ without changing it, so SetZoom does not alter the scale until the
  // override is off.
  return s.IsZoomOverrided != 0 ? static_cast<double>(s.OverridedZoomValue) : zoom_;
}

// Zoom 1 makes one map unit as tall as the viewport; a height of 600 at zoom 2 gives 1200 pixels
// per unit.
double MapViewer::GetPixelsPerUnit() const { return static_cast<double>(ViewportHeight()) * GetEffectiveZoom(); }

void MapViewer::SetPixelsPerUnit(const double& s) { SetZoom(s / static_cast<double>(ViewportHeight())); }

double MapViewer::GetZoomLevel() const { return std::log(GetPixelsPerUnit()) / std::log(2.0); }

void MapViewer::SetZoomLevel(const double& level) { SetPixelsPerUnit(std::pow(2.0, level)); }

void MapViewer::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  viewChanged.Raise();
  zoomChanged.Raise();
}

void MapViewer::SetCenterPoint(const PointD& p) {
  if (p.x == center_.x && p.y == center_.y) return;
  center_ = p;
  viewChanged.Raise();
  GetLayersDrawingManager().DropSelectionIfMovedAway();
}

void MapViewer::SetClampCenter(bool clamp) {
  if (clampCenter_ == clamp) return;
  clampCenter_ = clamp;
  viewChanged.Raise();
}

void MapViewer::SetClampZoom(bool clamp) {
  if (clampZoom_ == clamp) return;
  clampZoom_ = clamp;
  viewChanged.Raise();
}

void MapViewer::OnViewChanged() {
  const double s = GetPixelsPerUnit();
  // Dropped before anything else, since the calls below can reach code that maps points with the
  // new view.
  mapToScreen_.Invalidate();
  screenToMap_.Invalidate();
  // The origin follows once the center is more than 100 pixels away on either axis: at 1000 pixels
  // per unit the limit is 0.1.
  const double limit = 100.0 / s;
  if (std::abs(center_.x - origin_.x) > limit || std::abs(center_.y - origin_.y) > limit) {
    // With a negative scale the limit is negative too and the outer test holds even at distance
    // zero; this one then keeps originMoved quiet.
    if (origin_.x != center_.x || origin_.y != center_.y) {
      origin_ = center_;
      originMoved.Raise();
    }
  }
  if (clampCenter_) {
    // Written as a negation so that a NaN is caught too: NaN and -0.2 both give 1e-15, while
    // exactly 0 stays.
    if (!(center_.x >= 0.0)) SetCenterX(1e-15);
    if (center_.x > 1.0) SetCenterX(0.999999999999999);
    if (!(center_.y >= 0.0)) SetCenterY(1e-15);
    if (center_.y > 1.0) SetCenterY(0.999999999999999);
  }
  if (clampZoom_) {
    // Under an override SetZoom cannot change the effective zoom, so the test on zoom_ stops the
    // correction from being repeated.
    if (!(GetEffectiveZoom() >= minZoom_) && zoom_ != minZoom_) SetZoom(minZoom_);
    if (GetEffectiveZoom() > maxZoom_ && zoom_ != maxZoom_) SetZoom(maxZoom_);
  }
}

nv::matrix4<double> MapViewer::ComputeMapToScreen() {
  using M = nv::matrix4<double>;
  const TMarshalRect<float>& v = GetRenderConfig().GetViewport();
  const float w = v.right - v.left, h = v.bottom - v.top;
  const nv::vec2<double> half(static_cast<double>(w * 0.5f), static_cast<double>(h * 0.5f));
  const double s = GetPixelsPerUnit();
  const nv::vec2<double> m(static_cast<double>((v.left + v.right) * 0.5f),
                           static_cast<double>((v.top + v.bottom) * 0.5f));
  const nv::vec2<double> t = m / s - (half / s - half);
  const nv::vec2<double> c(static_cast<double>(v.left) + half.x, static_cast<double>(v.top) + half.y);
  M scale = M::Identity();
  scale.SetScale(s);
  // The factors apply right to left. For a viewport of 800 by 600 starting at 0, 0, both t and c
  // are (400, 300), so the center lands in the middle; at 1200 pixels per unit a point 0.1 to its
  // right goes to x 520.
  return M::Translation(c.x, c.y, 0.0) * scale * M::Translation(-c.x, -c.y, 0.0) * M::Translation(t.x, t.y, 0.0) *
         M::Translation(-center_.x, -center_.y, 0.0);
}

PointF MapViewer::MapToScreen(const PointD& p) {
  const nv::vec2<double> r = GetMapToScreenMatrix().TransformPoint(p.x, p.y);
  return {static_cast<float>(r.x), static_cast<float>(r.y)};
}

PointD MapViewer::ScreenToMap(const PointF& q) {
  const nv::vec2<double> r = GetScreenToMapMatrix().TransformPoint(q.x, q.y);
  return {r.x, r.y};
}

TMarshalRect<float> MapViewer::MapRectToScreen(const TMarshalRect<double>& r) {
  // Two corners are enough, as the transform scales and shifts but does not rotate.
  const PointF a = MapToScreen({r.left, r.top});
  const PointF b = MapToScreen({r.right, r.bottom});
  return {a.x, a.y, b.x, b.y};
}

TMarshalRect<double> MapViewer::GetVisibleMapRect() {
  const TMarshalRect<float>& v = GetRenderConfig().GetViewport();
  const PointD a = ScreenToMap({v.left, v.top});
  const PointD b = ScreenToMap({v.right, v.bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

float MapViewer::MeasureSegment(const TMarshalRect<float>& segment) {
  // Summing ten equal pieces lets the length follow the screen line, which in general is not a
  // great circle. A segment 50 pixels wide goes in steps of 5.
  const PointF step{(segment.right - segment.left) * 0.1f, (segment.bottom - segment.top) * 0.1f};
  PointF a{segment.left, segment.top};
  PointF b{a.x + step.x, a.y + step.y};
  float total = 0.0f;
  for (int i = 0; i < 10; ++i) {
    const GeoPosition gb = MercatorToWgs84(ScreenToMap(b));
    const GeoPosition ga = MercatorToWgs84(ScreenToMap(a));
    total += GreatCircleDistance(ga, gb);
    a = {a.x + step.x, a.y + step.y};
    b = {b.x + step.x, b.y + step.y};
  }
  return total;
}

void MapViewer::SetMeasuringSegments(const TMarshalRect<float>& first, const TMarshalRect<float>& second) {
  measuringSegments_[0] = first;
  measuringSegments_[1] = second;
}

double* MapViewer::GetVisibleSize(double out[3]) {
  try {
    const double s = GetPixelsPerUnit();
    const double w = ViewportWidth(), h = ViewportHeight();
    // A viewport without height or a zoom of 0 gives a zero scale, and the size is then left in
    // pixels. Otherwise 800 by 600 at zoom 2 gives about 0.667 by 0.5 map units.
    out[0] = s != 0.0 ? w / s : w;
    out[1] = s != 0.0 ? h / s : h;
    out[2] = 1.0;
  } catch (...) {
    out[0] = out[1] = kNaN;
    out[2] = 1.0;
  }
  return out;
}

float* MapViewer::GetSegmentLengths(float out[3]) {
  try {
    // Both lengths are taken before out is written; if either throws, both slots become NaN.
    const float first = MeasureSegment(measuringSegments_[0]);
    const float second = MeasureSegment(measuringSegments_[1]);
    out[0] = first;
    out[1] = second;
  } catch (...) {
    out[0] = out[1] = kNaNf;
  }
  out[2] = 0.0f;
  return out;
}

MarshalUnivCoord& MapViewer::GetCenter(MarshalUnivCoord& out) {
  try {
    CoordSystemInfo info{};
    GetLayersDrawingManager().GetCoordSystemInfo(&info);
    CoordSystemDescription description{info.kind, {}};
    std::memcpy(description.parameters.data(), info.parameters, sizeof info.parameters);
    out = CreateOuterCoordSystem(description)->FromMapPoint(center_);
  } catch (...) {
    out = {CoordKind::None, kNaN, kNaN, kNaN};
  }
  return out;
}

Dll::Result& MapViewer::SetCenter(Dll::Result& out, const MarshalUnivCoord& coord) {
  out = GuardResult([&] {
    // The system comes from the coordinate itself, not from the layers. Conversion finishes before
    // the center is set, so one that throws leaves the view as it was.
    const OuterCoordSystemPtr system = CreateOuterCoordSystem(coord);
    SetCenterPoint(GuardedToMapPoint(*system, coord));
  });
  return out;
}

Dll::Result& MapViewer::SetVisibleWidth(Dll::Result& out, const double& width) {
  out = GuardResult([&] {
    const double aspect = static_cast<double>(ViewportWidth() / ViewportHeight());
    // The visible width is aspect / zoom, solved here for zoom: 800 by 600 and a width of 0.5 give
    // about 2.667, or 1600 pixels per unit.
    SetZoom(aspect / width);
  });
  return out;
}

MarshalUnivCoord& MapViewer::ScreenToCoord(MarshalUnivCoord& out, const float point[2]) {
  const PointD p = ScreenToMap({point[0], point[1]});
  out = GetLayersDrawingManager().GetEffectiveCoordSystem()->FromMapPoint(p);
  return out;
}

ViewState& MapViewer::GetViewState(ViewState& out) {
  GetCenter(out.center);
  // Under an override this is the override's value, which SetViewState would then store in zoom_.
  out.zoom = GetEffectiveZoom();
  out.timerRunning = GetController().IsTimerRunning() ? 1 : 0;
  return out;
}

Dll::Result& MapViewer::SetViewState(Dll::Result& out, const ViewState& state) {
  SetCenter(out, state.center);
  // A rejected center leaves zoom and timer untouched; a failure after this point does not undo
  // the new center.
  if (out.code != Dll::ResultCode::Success) return out;
  out = GuardResult([&] {
    SetZoom(state.zoom);
    GetController().SetTimerRunning(state.timerRunning != 0);
  });
  return out;
}

}  // namespace Cartavel
