/*
 * Stands in for a real map view in text builder tests: the getters for centre, extent and segment
 * lengths return public fields that a test may change between calls, while the setters ignore
 * their input.
 */
#pragma once
// A map view with a fixed centre, extent and scale base lengths, for the text builders.

#include "Cartavel/IMapViewer.h"

namespace MapControlTest {

class FixedViewer : public Cartavel::IMapViewer {
 public:
  Cartavel::MarshalUnivCoord center{1, 10.0, 20.0, 0.0};
  // Differs from the segment lengths, so a result shows which of the two a builder read: 200 x 120
  // from the view, 100 x 60 from the base lines.
  double extent[2] = {200.0, 120.0};
  float segments[2] = {100.0f, 60.0f};

  // The lines are ignored; the lengths stay those in segments.
  void SetMeasuringSegments(const Cartavel::TMarshalRect<float>&, const Cartavel::TMarshalRect<float>&) override {}
  Cartavel::MarshaledEvent* GetZoomChangedEvent() override { return nullptr; }
  double* GetVisibleSize(double out[3]) override {
    out[0] = extent[0];
    out[1] = extent[1];
    out[2] = 1.0;
    return out;
  }
  float* GetSegmentLengths(float out[3]) override {
    out[0] = segments[0];
    out[1] = segments[1];
    out[2] = 0.0f;
    return out;
  }
  // Fills the caller's object and returns a reference to it, so changing the result leaves center
  // untouched.
  Cartavel::MarshalUnivCoord& GetCenter(Cartavel::MarshalUnivCoord& out) override { return out = center; }
  // The result comes back as the caller passed it, and center keeps its value.
  Dll::Result& SetCenter(Dll::Result& out, const Cartavel::MarshalUnivCoord&) override { return out; }
  Dll::Result& SetVisibleWidth(Dll::Result& out, const double&) override { return out; }
  Cartavel::MarshalUnivCoord& ScreenToCoord(Cartavel::MarshalUnivCoord& out, const float*) override { return out; }
  std::int32_t IsFollowingPosition() override { return 0; }
  void SetFollowPosition(std::int32_t) override {}
  Cartavel::ViewState& GetViewState(Cartavel::ViewState& out) override { return out; }
  Dll::Result& SetViewState(Dll::Result& out, const Cartavel::ViewState&) override { return out; }
  Cartavel::MarshaledEvent* GetChangedEvent() override { return nullptr; }
};

}  // namespace MapControlTest
