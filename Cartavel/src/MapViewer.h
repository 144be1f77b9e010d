#pragma once
// The one place that knows where the map is looked at: centre and zoom, the matrices between map
// and screen derived from them and the viewport, and the events that tell the other parts.

#include "CachedValue.h"
#include "Cartavel/IMapViewer.h"
#include "Cartavel/Matrix.h"
#include "CartavelObjectBase.h"
#include "Utils/Events/TEvent.h"

namespace Cartavel {

class MapViewer : public CartavelObjectBase, public IMapViewer {
 public:
  explicit MapViewer(MapControlCore& core);
  ~MapViewer() override = default;

  // IMapViewer
  void SetMeasuringSegments(const TMarshalRect<float>& first, const TMarshalRect<float>& second) override;
  MarshaledEvent* GetZoomChangedEvent() override { return &zoomChanged; }
  double* GetVisibleSize(double out[3]) override;
  float* GetSegmentLengths(float out[3]) override;
  MarshalUnivCoord& GetCenter(MarshalUnivCoord& out) override;
  Dll::Result& SetCenter(Dll::Result& out, const MarshalUnivCoord& coord) override;
  Dll::Result& SetVisibleWidth(Dll::Result& out, const double& width) override;
  MarshalUnivCoord& ScreenToCoord(MarshalUnivCoord& out, const float point[2]) override;
  std::int32_t IsFollowingPosition() override { return followPosition_; }
  void SetFollowPosition(std::int32_t follow) override { followPosition_ = follow; }
  ViewState& GetViewState(ViewState& out) override;
  Dll::Result& SetViewState(Dll::Result& out, const ViewState& state) override;
  MarshaledEvent* GetChangedEvent() override { return &viewChangedOutside; }

  // Inside the renderer
  double GetEffectiveZoom() const;
  double GetPixelsPerUnit() const;
  void SetPixelsPerUnit(const double& s);
  double GetZoomLevel() const;
  void SetZoomLevel(const double& level);
  void SetCenterPoint(const PointD& p);
  void SetCenterX(const double& value) { SetCenterPoint({value, center_.y}); }
  void SetCenterY(const double& value) { SetCenterPoint({center_.x, value}); }
  void SetClampCenter(bool clamp);
  void SetClampZoom(bool clamp);
  PointF MapToScreen(const PointD& p);
  PointD ScreenToMap(const PointF& q);
  TMarshalRect<float> MapRectToScreen(const TMarshalRect<double>& r);
  const nv::matrix4<double>& GetMapToScreenMatrix() { return mapToScreen_.Get(); }
  const nv::matrix4<double>& GetScreenToMapMatrix() { return screenToMap_.Get(); }
  float MeasureSegment(const TMarshalRect<float>& segment);
  // The part of the map plane in the viewport: left/top the minimum, right/bottom the maximum.
  TMarshalRect<double> GetVisibleMapRect();

  PointD GetCenterPoint() const { return center_; }
  PointD GetOrigin() const { return origin_; }
  double GetStoredZoom() const { return zoom_; }
  const TMarshalRect<float>& GetFirstMeasuringSegment() const { return measuringSegments_[0]; }

  EventHandling::TEvent<> viewChanged;
  EventHandling::TEvent<> originMoved;
  EventHandling::TMarshaledEvent<> zoomChanged;
  // `viewChanged` for the host, raised after the viewer's own handling of each change.
  EventHandling::TMarshaledEvent<> viewChangedOutside;

 private:
  void SetZoom(double zoom);
  void OnViewChanged();
  nv::matrix4<double> ComputeMapToScreen();
  float ViewportHeight() const;
  float ViewportWidth() const;

  PointD origin_{0.5, 0.5};
  double zoom_ = 1.0;
  PointD center_{0.5, 0.5};
  double minZoom_ = 1.0;
  double maxZoom_ = 5e10;
  TMarshalRect<float> measuringSegments_[2]{};
  bool clampCenter_ = true;
  bool clampZoom_ = true;
  std::int32_t followPosition_ = 0;
  CachedValue<nv::matrix4<double>> mapToScreen_{nv::matrix4<double>::Identity()};
  CachedValue<nv::matrix4<double>> screenToMap_{nv::matrix4<double>::Identity()};
};

}  // namespace Cartavel
