#pragma once
// Screen 40: the point P2 at azimuth B, horizontal distance D and height difference dH from P1.
// An input or result that is not a number (P1's height included), or a P1 that does not reach the
// plane, is no solution; the chart then shows P1 alone.

#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoDirectScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 40;
  explicit CoGoDirectScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // Reads the inputs; P2 in the layer's system.
  bool Compute();
  const CoordPoint& GetResult() const { return p2_; }

 private:
  CoordPoint p1_;
  CoordPoint p2_;
  bool solved_ = false;
};
