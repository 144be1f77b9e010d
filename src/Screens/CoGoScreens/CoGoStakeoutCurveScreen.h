#pragma once
// Screen 53: "NP" stake-out points on the arc that leaves P2 tangent to P1 -> P2 and bends right,
// sweeping the angle "A" with the radius "R", each "Off" further from the centre. One point alone
// is the end of the arc. In the preview the points are named "P1_tr", "P2_tr", ...

#include "Screens/CoGoScreens/CoGoStakeoutScreen.h"

class CoGoStakeoutCurveScreen : public CoGoStakeoutScreen {
 public:
  static constexpr int kScreenId = 53;
  explicit CoGoStakeoutCurveScreen(const ScreenCreateArgs& args);

 protected:
  CoGoScreens::DivideOutcome Generate(const CoordPoint& p1, const CoordPoint& p2, CoGo::PointList& plane) override;
  std::wstring PointName(int index, int count) const override;
};
