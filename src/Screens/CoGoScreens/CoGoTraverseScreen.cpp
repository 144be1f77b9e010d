/*
 * Solves a traverse point from a backsight, a station and the entered angle, distance and height
 * difference, then shows or stores it. The constructor adds the input rows, runs Compute once and
 * displays its result; Calculate later reuses the stored points and the solved flag instead of
 * computing again. Compute works on plane copies and converts the answer back.
 */
#include "Screens/CoGoScreens/CoGoTraverseScreen.h"

#include <cmath>

#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

const CoGoPointSettings kPoint1 = CoGoPointSettings::Of("Stng/Cogo/Traverse/Point1");
const CoGoPointSettings kPoint2 = CoGoPointSettings::Of("Stng/Cogo/Traverse/Point2");

const bool registered = RegisterScreen(CoGoTraverseScreen::kScreenId, L"Traverse", &CreateScreen<CoGoTraverseScreen>, 8, 0);

}  // namespace

CoGoTraverseScreen::CoGoTraverseScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Traverse");
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_TRAVERSE);
  AddPointRow(L"P1", kPoint1);
  grid.NextRow();
  AddPointRow(L"P2", kPoint2);
  grid.NextRow();
  AddValueRow(L"A", "Stng/Cogo/Traverse/AngleA", true);
  grid.NextRow();
  builder->PushColumnWidth(kNarrowColumnWidth);
  AddValueRow(L"D", "Stng/Cogo/Traverse/Distance", true);
  AddValueRow(L"dH", "Stng/Cogo/Traverse/dHeight", true);
  builder->PopColumnWidth();
  // Must come before the result row, which displays p3_ and the solved state, and after the
  // members it fills exist.
  solved_ = Compute();
  AddResultPointRow(L"P3", p3_, solved_, true);
  grid.Arrange();
}

bool CoGoTraverseScreen::Compute() {
  LoadPointFromSettings(p1_, kPoint1);
  LoadPointFromSettings(p2_, kPoint2);
  // PointsToPlane gets pointers and converts in place, so copies are passed; p1_ and p2_ keep the
  // coordinates that Calculate hands to the map.
  CoordPoint a = p1_, b = p2_;
  if (!PointsToPlane({&a, &b})) return false;
  const double distance = ReadDoubleSetting("Stng/Cogo/Traverse/Distance");
  CoordPoint result;
  if (distance == 0) {
    // No distance puts P3 on the station: it needs no direction, so also a backsight on the
    // station gives it.
    if (!std::isfinite(b.GetNorth()) || !std::isfinite(b.GetEast()) || !std::isfinite(b.GetElevation())) return false;
    // This is the station in plane coordinates, so it takes the same way back through
    // PointsFromPlane as a computed P3.
    result = b;
  } else if (!CoGoScreens::SolveTraverse(a, b, ReadDoubleSetting("Stng/Cogo/Traverse/AngleA"), distance,
                                         ReadDoubleSetting("Stng/Cogo/Traverse/dHeight"), result)) {
    return false;
  }
  std::vector<CoordPoint> back{result};
  if (!PointsFromPlane(back)) return false;
  // Assigned after the conversion has succeeded, so p3_ never holds plane coordinates.
  p3_ = back.front();
  return true;
}

bool CoGoTraverseScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // Without P3 the chart still shows the backsight and the station, when both have a place.
  if (!solved_ && (create || !InputsReachedPlane())) return false;
  // Storing comes before the selection is filled, so a failed creation returns with the selection
  // unchanged.
  if (create && !CreateResultPoints({p3_})) return false;
  selection.taskCode = 3;
  selection.second.push_back({L"P1", p1_});
  selection.second.push_back({L"P2", p2_});
  if (solved_) selection.first.push_back({L"P3", p3_});
  showOnMap = true;
  return true;
}
