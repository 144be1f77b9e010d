#pragma once
// Screen 47: the layer's points closed into one polygon; a line parallel to the chosen edge ("Ed",
// picked in "Select edge") cuts off "S%" of its area. The cut-off part is the edge, pieces of its
// two neighbouring sides and the cutting line; "Create" stores its four corners and a parcel
// through them, all or nothing. A polygon that is not convex, no valid edge, or a share that does
// not fit beside the edge has no solution.

#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"

class CoGoParallelScreen : public CoGoLayerRingScreen {
 public:
  static constexpr int kScreenId = 47;
  explicit CoGoParallelScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // The cut for the chosen edge and share; the corners in the layer's system.
  bool Compute();
  const std::vector<CoordPoint>& GetCorners() const { return corners_; }
  double GetTargetArea() const { return target_; }
  double GetCutPerimeter() const { return cutPerimeter_; }

 private:
  std::vector<CoordPoint> corners_;
  double target_ = 0;
  double cutPerimeter_ = 0;
  bool solved_ = false;
};
