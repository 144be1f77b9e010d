#pragma once
// Screen 54: stake-out points along P1-P2 (a number of them or one every increment) and along
// "NT" parallel tracks "TI" apart, right of P1 -> P2 for a positive "TI", left for a negative
// one. In the preview the points are named "tr_<line>_pnt_<point>", the base line being line 1.

#include "Screens/CoGoScreens/CoGoStakeoutScreen.h"

class CoGoStakeoutLineScreen : public CoGoStakeoutScreen {
 public:
  static constexpr int kScreenId = 54;
  explicit CoGoStakeoutLineScreen(const ScreenCreateArgs& args);

 protected:
  CoGoScreens::DivideOutcome Generate(const CoordPoint& p1, const CoordPoint& p2, CoGo::PointList& plane) override;
  std::wstring PointName(int index, int count) const override;
  void Describe(MapControl::MapSelection& selection) const override;

 private:
  int lines_ = 1;
  int tracks_ = 1;
};
