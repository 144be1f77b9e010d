#pragma once
// Screen 35: all points of the target layer closed into one polygon, in alphabetical or
// chronological order: its perimeter and plane area. An order whose sides cross has no area of
// its outline: the area then reads "--" (with a warning when the screen is built) and the map is
// given none. The volume is that of the convex hull of the layer's points in space; "--" when
// they have none (fewer than four, flat). A change of order refreshes the three values alone.

#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"

class CKP4LabelControl;

class CoGoAreaPerimeterScreen : public CoGoLayerRingScreen {
 public:
  static constexpr int kScreenId = 35;
  explicit CoGoAreaPerimeterScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // "  P = ...", "  S = ...", "  V = ...".
  std::wstring GetValueLine(int index) const;
  // The volume of the 3-D hull of the layer's points; NaN when they have none.
  double GetVolume() const { return hullVolume_; }

 private:
  void ShowRing() override;

  CKP4LabelControl* lines_[3] = {nullptr, nullptr, nullptr};
};
