#pragma once
// Screen 39: P5, the crossing of the diagonals P1-P3 and P2-P4 of the quadrilateral P1 .. P4 in
// the plane (the infinite lines, so a non-convex figure still has one), with P1's height; the
// heights of P2 to P4 play no part.
// Parallel diagonals have no solution; only a solved P5 reaches the preview or the map.

#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoDiagonalsScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 39;
  explicit CoGoDiagonalsScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // Reads the inputs; P5 in the layer's system.
  bool Compute();
  const CoordPoint& GetResult() const { return p5_; }
  // The point carries no coordinate system: both its keys are the empty key ("$"). The CoGo
  // screens hand on and store only results that carry one.
  static bool HasEmptyCoordinateSystem(const CoordPoint& point);

 private:
  CoordPoint points_[4];
  CoordPoint p5_;
  bool solved_ = false;
};
