#pragma once
// Screen 43: the curve's inputs and six of its elements as the settings hold them, two to a row,
// each opening its editor; "Back" returns to the input screen (44), "Apply" to the CoGo menu.

#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoHorzCurveResultScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 43;
  explicit CoGoHorzCurveResultScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
};
