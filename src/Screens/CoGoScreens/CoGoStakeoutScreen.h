#pragma once
// The base of the two stake-out screens (curve 53, line 54): the rows of P1 and P2, points made
// from them in the plane and converted back into the layer's system once, when the screen is
// built; the chart previews P1, P2 and the points (without a solution, those made before the
// failure), "Create" stores the points. More than
// CoGoScreens::kMaxDivisionPoints points are refused with a message.

#include <string>
#include <vector>

#include "Screens/Bases/BaseCoGoScreen.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

class CoGoStakeoutScreen : public BaseCoGoScreen {
 public:
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // Reads the inputs; the points in the layer's system with their names in the preview.
  bool Compute();
  const std::vector<MapControl::NamedPoint>& GetPoints() const { return points_; }

 protected:
  CoGoStakeoutScreen(const ScreenCreateArgs& args, const wchar_t* title, const std::string& group, int taskCode);
  // The P1 and P2 rows, each followed by a next row.
  void AddPointRows();
  // Computes, then the result state and the grid.
  void FinishRows();
  virtual CoGoScreens::DivideOutcome Generate(const CoordPoint& p1, const CoordPoint& p2, CoGo::PointList& plane) = 0;
  virtual std::wstring PointName(int index, int count) const = 0;
  // The selection's further fields; nothing by default.
  virtual void Describe(MapControl::MapSelection& selection) const;

 private:
  CoGoPointSettings point1_, point2_;
  int taskCode_;
  CoordPoint p1_, p2_;
  std::vector<MapControl::NamedPoint> points_;
  bool tooMany_ = false;
  // P1 and P2 reached the plane: the chart can show them also when the task has no solution.
  bool inputsInPlane_ = false;
};
