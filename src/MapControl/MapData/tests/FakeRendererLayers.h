/*
 * Stands in for the renderer in the visibility and receiver marker code. The layers manager hands
 * out pointers to the fake layers it holds, so a call made by the code under test changes the same
 * public fields that the test sets up and reads afterwards. Failures are switched on through those
 * fields and come back as a failed result, not as an exception.
 */
#pragma once
// Renderer layers that only keep their visibility and count the calls, and a receiver-position
// layer that records what it was given; either can be told to fail.

#include <array>
#include <cmath>
#include <vector>

#include "Cartavel/ILayerManagers.h"

namespace MapControlTest {

// Visibility is the one part that behaves. The other members return null or default values, or
// hand back the caller's result object untouched, so a test must not draw conclusions from them.
class FakeLayer : public Cartavel::ILayer {
 public:
  Cartavel::ILayerAttributes* GetAttributes() override { return nullptr; }
  Cartavel::LayerEvent* GetVisibilityChangedEvent() override { return nullptr; }
  std::int32_t GetIndex() override { return 0; }
  std::int32_t GetManagerKind() override { return 0; }
  Cartavel::ISimplePointShape* AddPoint(const Cartavel::MarshalPointData&) override { return nullptr; }
  Cartavel::ILineStripShape* AddLineShape(const Cartavel::LineStripRecord&, int) override { return nullptr; }
  Dll::Result& RemoveLineShape(Dll::Result& out, Cartavel::ILineStripShape*) override { return out; }
  Dll::Result& Clear(Dll::Result& out) override { return out; }
  Cartavel::ShapeId GetId() override { return Cartavel::ShapeId{}; }
  bool IsVisible() override { return visible; }
  Dll::Result& SetVisible(Dll::Result& out, bool value) override {
    // Counted before the failure check, so a refused call counts too.
    ++setCalls;
    // A refusal returns before the assignment, so the layer keeps its former visibility.
    if (fail) {
      out = Dll::Result(Dll::ResultCode::Failure, "layer refused");
      return out;
    }
    visible = value;
    out = Dll::Result::Success();
    return out;
  }
  Cartavel::LayerStyle GetStyle() override { return Cartavel::LayerStyle{}; }
  void SetStyle(const Cartavel::LayerStyle&) override {}
  Cartavel::CoordSystemInfo GetOuterCoordSystem() override { return Cartavel::CoordSystemInfo{}; }
  Dll::Result& SetOuterCoordSystem(Dll::Result& out, const Cartavel::CoordSystemInfo&) override { return out; }

  bool visible = false;
  bool fail = false;
  int setCalls = 0;
};

class FakeLayers : public Cartavel::IStandardVectorLayersManager {
 public:
  Cartavel::ILayer* AddLayer(const Cartavel::ShapeId&) override { return nullptr; }
  Dll::Result& RemoveAllLayers(Dll::Result& out) override { return out; }
  std::int32_t GetLayerCount() override { return static_cast<std::int32_t>(layers.size()); }
  // The pointer refers into the array below: the manager keeps ownership, and the pointer holds as
  // long as the manager lives. Positions below 0 or above 9 give null.
  Cartavel::ILayer* GetLayer(std::int32_t position) override {
    if (position < 0 || position >= GetLayerCount()) return nullptr;
    return &layers[static_cast<std::size_t>(position)];
  }
  Cartavel::ILayer* FindLayerById(Cartavel::ShapeId) override { return nullptr; }

  int TotalSetCalls() const {
    int total = 0;
    for (const FakeLayer& layer : layers) total += layer.setCalls;
    return total;
  }

  // The index is the layer number that tests use directly.
  std::array<FakeLayer, 10> layers;
};

class FakeGpsLayer : public Cartavel::IGpsLayerManager {
 public:
  Dll::Result UpdatePosition(double lat, double lon, double h) override {
    // A failed update records nothing, so the earlier position and shown flag remain.
    if (fail) return Dll::Result(Dll::ResultCode::Failure, "no position layer");
    latitude = lat;
    longitude = lon;
    height = h;
    // One NaN is enough to hide the marker: NaN, 10, 5 is recorded as given but leaves shown
    // false.
    shown = !(std::isnan(lat) || std::isnan(lon) || std::isnan(h));
    return Dll::Result::Success();
  }
  void SetColor(Cartavel::RgbaColour value) override {
    colour = value;
    // Lets a test tell a skipped colour call from one that set the same colour again.
    ++colourCalls;
  }
  Cartavel::TMarshalRect<float> GetMarkerScreenRect() override { return Cartavel::TMarshalRect<float>{}; }

  bool fail = false;
  bool shown = false;
  double latitude = 0, longitude = 0, height = 0;
  Cartavel::RgbaColour colour{0, 0, 0, 0};
  int colourCalls = 0;
};

}  // namespace MapControlTest
