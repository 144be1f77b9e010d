#pragma once
// The view of one map control: centre, zoom, measuring segments and the stored view state.
// Records come back through a buffer the caller supplies, which the operation also returns.

#include "Cartavel/ValueTypes.h"
#include "Utils/Events/TEvent.h"
#include "Utils/Library/DllResult.h"

#include <cstdint>

namespace Cartavel {

struct ViewState {
  MarshalUnivCoord center;
  double zoom;
  std::uint8_t timerRunning;
};

using MarshaledEvent = EventHandling::ITEvent<int, void (*)(void*)>;

class IMapViewer {
 public:
  virtual void SetMeasuringSegments(const TMarshalRect<float>& first, const TMarshalRect<float>& second) = 0;
  virtual MarshaledEvent* GetZoomChangedEvent() = 0;
  virtual double* GetVisibleSize(double out[3]) = 0;
  virtual float* GetSegmentLengths(float out[3]) = 0;
  virtual MarshalUnivCoord& GetCenter(MarshalUnivCoord& out) = 0;
  virtual Dll::Result& SetCenter(Dll::Result& out, const MarshalUnivCoord& coord) = 0;
  virtual Dll::Result& SetVisibleWidth(Dll::Result& out, const double& width) = 0;
  virtual MarshalUnivCoord& ScreenToCoord(MarshalUnivCoord& out, const float point[2]) = 0;
  virtual std::int32_t IsFollowingPosition() = 0;
  virtual void SetFollowPosition(std::int32_t follow) = 0;
  virtual ViewState& GetViewState(ViewState& out) = 0;
  virtual Dll::Result& SetViewState(Dll::Result& out, const ViewState& state) = 0;
  // Raised on every change of the view, a pan as well as a zoom (after the zoom-changed event's
  // own reasons); the last slot, so the ones before keep their places.
  virtual MarshaledEvent* GetChangedEvent() = 0;

 protected:
  ~IMapViewer() = default;
};

}  // namespace Cartavel
