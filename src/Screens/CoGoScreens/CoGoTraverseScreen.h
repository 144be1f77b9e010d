#pragma once
// Screen 55: one traverse leg, P3 from the backsight P1 and the station P2 by the angle A turned
// at P2, the distance D and the height difference dH. An input or result that is not a number,
// a point without coordinate system, or P1 on P2 with a distance to go is no solution; a distance
// of 0 puts P3 on P2.

#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoTraverseScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 55;
  explicit CoGoTraverseScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // Reads the inputs; P3 in the layer's system.
  bool Compute();
  const CoordPoint& GetResult() const { return p3_; }

 private:
  CoordPoint p1_, p2_, p3_;
  bool solved_ = false;
};
