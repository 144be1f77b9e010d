#pragma once
// Screen 44: the elements of a circular curve from its central angle "A" and radius "R". "Apply"
// writes them to their settings and opens the result screen (43); nothing is stored in the map.
// An angle or radius that is not a number gives elements that are not numbers either; "Apply"
// writes and shows them as it does any others.

#include "Coordinates/CoGoComputations.h"
#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoHorzCurveScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 44;
  static constexpr int kResultScreenId = 43;
  explicit CoGoHorzCurveScreen(const ScreenCreateArgs& args);
  // Writes the elements to their settings; nothing on the map.
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  void Compute();
  const CoGo::HorizontalCurve& GetCurve() const { return curve_; }
  // Calculate, then the result screen.
  void OnApply();

 private:
  CoGo::HorizontalCurve curve_;
};
