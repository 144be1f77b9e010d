#pragma once
// Screen 47: a line parallel to the chosen edge cuts off "S%" of the polygon's area; the part is
// the edge, pieces of its two neighbouring sides and the cutting line. Each side is listed once,
// in reading order.

#include "Screens/CoGoScreens/CoGoPolygonCutScreen.h"

class CoGoParallelScreen : public CoGoPolygonCutScreen {
 public:
  static constexpr int kScreenId = 47;
  explicit CoGoParallelScreen(const ScreenCreateArgs& args);

 protected:
  bool Cut(const CoGo::PointList& polygon, int a, int b, double area, CoGo::PointList& part) const override;
};
