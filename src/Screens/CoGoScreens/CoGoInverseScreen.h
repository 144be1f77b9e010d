#pragma once
// Screen 45: azimuth, horizontal distance and height difference from P1 to P2, written to their
// settings; the screen creates nothing. A point without a height still gives azimuth and distance.

#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoInverseScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 45;
  explicit CoGoInverseScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // False, with the three results written as no value, when a point cannot be brought to the plane.
  bool Compute();
  // The title is translated without a context; the captions in the title's.
  eC_String GetTitle() const override;
};
