#pragma once
// Screen 42: a line from the first vertex of the chosen edge (the hinge) cuts off the part of the
// polygon that begins along the edge and holds "S%" of its area. Each side is listed both ways,
// so either end can be the hinge.

#include "Screens/CoGoScreens/CoGoPolygonCutScreen.h"

class CoGoHingeScreen : public CoGoPolygonCutScreen {
 public:
  static constexpr int kScreenId = 42;
  explicit CoGoHingeScreen(const ScreenCreateArgs& args);

 protected:
  bool Cut(const CoGo::PointList& polygon, int a, int b, double area, CoGo::PointList& part) const override;
};
