#pragma once
// Screen 42: a line from the first vertex of the chosen edge (the hinge) cuts off the part of the
// polygon that begins along the edge and holds "S%" of its area. Each side is listed both ways,
// so either end can be the hinge. The polygon model is the screen manager's current model while
// the screen is shown, and is activated and deactivated with the screen.

#include "Screens/CoGoScreens/CoGoPolygonCutScreen.h"

namespace SCREEN_MODEL {
class CCoGoPolygonModel;
}

class CoGoHingeScreen : public CoGoPolygonCutScreen {
 public:
  static constexpr int kScreenId = 42;
  explicit CoGoHingeScreen(const ScreenCreateArgs& args);
  void OnActivate() override;
  void OnDeactivate() override;

 protected:
  bool Cut(const CoGo::PointList& polygon, int a, int b, double area, CoGo::PointList& part) const override;

 private:
  SCREEN_MODEL::CCoGoPolygonModel* model_;
};
