/*
 * Solves once, while the screen is built, and keeps the outcome in p5_ and solved_. Compute loads
 * the four points, takes copies to the plane, crosses the two lines there and converts the
 * crossing back to the layer's system. Calculate does not solve again: it hands on the stored
 * points and, when asked to create, makes P5 first.
 */
#include "Screens/CoGoScreens/CoGoDiagonalsScreen.h"

#include "Coordinates/SystemKeyForms.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

const wchar_t* const kNames[4] = {L"P1", L"P2", L"P3", L"P4"};

// The settings count from 1 and the arrays from 0: index 2 is "Stng/Cogo/Diagonals/Point3", shown
// as P3.
CoGoPointSettings PointSettings(int index) {
  return CoGoPointSettings::Of("Stng/Cogo/Diagonals/Point" + std::to_string(index + 1));
}

const bool registered = RegisterScreen(CoGoDiagonalsScreen::kScreenId, L"Diagonals", &CreateScreen<CoGoDiagonalsScreen>, 8, 0);

}  // namespace

CoGoDiagonalsScreen::CoGoDiagonalsScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Diagonals");
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_DIAGONALS);
  for (int i = 0; i < 4; ++i) {
    if (i != 0) grid.NextRow();
    AddPointRow(kNames[i], PointSettings(i));
  }
  // Must run before the P5 row is added, which takes both p5_ and the outcome.
  solved_ = Compute();
  AddResultPointRow(L"P5", p5_, solved_, false);
  grid.Arrange();
}

bool CoGoDiagonalsScreen::Compute() {
  for (int i = 0; i < 4; ++i) LoadPointFromSettings(points_[i], PointSettings(i));
  // Copies, because Calculate hands points_ to the map as they were loaded.
  CoordPoint plane[4] = {points_[0], points_[1], points_[2], points_[3]};
  if (!PointsToPlane({&plane[0], &plane[1], &plane[2], &plane[3]})) return false;
  // The crossing is horizontal and takes P1's height: the heights of P2 to P4 play no part.
  for (int i = 1; i < 4; ++i) plane[i].SetElevation(0);
  CoordPoint crossing;
  // Corners in turn at (0,0), (4,0), (4,4) and (0,4) cross at (2,2). A failure here or below
  // leaves p5_ unchanged, so solved_ decides whether it may be used.
  if (!CoGoScreens::SolveDiagonals(plane[0], plane[1], plane[2], plane[3], crossing)) return false;
  std::vector<CoordPoint> back{crossing};
  if (!PointsFromPlane(back)) return false;
  p5_ = back.front();
  return true;
}

bool CoGoDiagonalsScreen::HasEmptyCoordinateSystem(const CoordPoint& point) {
  return point.Keys.first == CS::EmptyKey && point.Keys.second == CS::EmptyKey;
}

bool CoGoDiagonalsScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // Without a crossing the chart still shows the four corners, but no P5.
  if (!solved_ && (create || !InputsReachedPlane())) return false;
  selection.taskCode = 12;
  for (int i = 0; i < 4; ++i) selection.second.push_back({kNames[i], points_[i]});
  if (solved_ && !HasEmptyCoordinateSystem(p5_)) {
    if (create && !CreateResultPoints({p5_})) return false;
    selection.first.push_back({L"P5", p5_});
  }
  showOnMap = true;
  return true;
}
