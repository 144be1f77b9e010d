#pragma once
// Screen 41: points on the segment P1-P2, a number of them evenly spaced or one every increment
// from P1, named by running number or by chainage. More than CoGoScreens::kMaxDivisionPoints
// points are refused with a message.

#include <memory>

#include "Screens/Bases/BaseCoGoScreen.h"

class CAbstractRadioButtonGroup;

class CoGoDivideLineScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 41;
  explicit CoGoDivideLineScreen(const ScreenCreateArgs& args);
  ~CoGoDivideLineScreen() override;
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  bool Compute();
  // The division points in the layer's system with their names (converted once, in Compute).
  const std::vector<MapControl::NamedPoint>& GetPoints() const { return points_; }

 private:
  // Greys the field of the mode not chosen, as the mode buttons change.
  class CSelectPointCountObserver;
  void GreyByMode(int selectedIndex);

  CoordPoint p1_;
  CoordPoint p2_;
  std::vector<MapControl::NamedPoint> points_;
  bool tooMany_ = false;
  CKP4MultiValueButton* number_ = nullptr;
  CKP4MultiValueButton* increment_ = nullptr;
  CAbstractRadioButtonGroup* modes_ = nullptr;
  std::unique_ptr<CSelectPointCountObserver> countObserver_;
};
