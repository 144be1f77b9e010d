#pragma once
// Screen 44: the elements of a circular curve from its central angle "A" and radius "R". "Apply"
// writes them to their settings and opens the result screen (43); nothing is stored in the map.
// An angle or radius that is not a number has no elements: nothing is written and "Apply" is
// hidden.

#include "Coordinates/CoGoComputations.h"
#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoHorzCurveScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 44;
  static constexpr int kResultScreenId = 43;
  explicit CoGoHorzCurveScreen(const ScreenCreateArgs& args);
  // Writes the elements to their settings; nothing on the map.
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  bool Compute();
  const CoGo::HorizontalCurve& GetCurve() const { return curve_; }
  // Calculate, then the result screen.
  void OnApply();

 private:
  CoGo::HorizontalCurve curve_;
  bool solved_ = false;
};
