#pragma once
// Screen 56: the factor by which distances at the mean height of the target layer's points shrink
// when reduced to the level "LH": R / (R + H - LH), R the WGS-84 mean radius at the points' middle
// latitude. It needs latitudes: a layer in a projected system is refused with a message, and a
// level that leaves no denominator reads "--". No "Create"; the chart shows the points.

#include <string>

#include "Coordinates/CoGoPrimitives.h"
#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoVericalScaleScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 56;
  explicit CoGoVericalScaleScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  void OnLayerPointLoaded(const std::wstring& name, const CoordPoint& point,
                          const _MapAnticorruptionLayer_::ShapeObject& shape) override;
  // Loads the layer; false without points in a geographic layer.
  bool Compute();
  double GetScale() const { return scale_; }
  bool IsLayerGeographic() const { return geographic_; }
  // "  Vertical Scale = 0.999984269", "--" in place of a factor that is not known.
  std::wstring GetScaleLine() const;

 private:
  std::vector<MapControl::NamedPoint> points_;
  double scale_ = 0;
  bool solved_ = false;
  bool geographic_ = false;
};
