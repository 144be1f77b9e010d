/*
 * Solves one offset point from two stored points and two distances, and offers it for preview and
 * storing. The constructor lays out the input rows, then runs Compute, because the result row
 * takes both the position and the solved flag. Calculate does not solve again: it hands on the
 * members Compute filled.
 */
#include "Screens/CoGoScreens/CoGoOffsetScreen.h"

#include "Enumerations/StyleEnumerations.h"
#include "Localization/Translate.h"
#include "Screens/CoGoScreens/CoGoDiagonalsScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

const CoGoPointSettings kPoint1 = CoGoPointSettings::Of("Stng/Cogo/Offset/Point1");
const CoGoPointSettings kPoint2 = CoGoPointSettings::Of("Stng/Cogo/Offset/Point2");
const char kDistance1[] = "Stng/Cogo/Offset/Distance1";
const char kDistance2[] = "Stng/Cogo/Offset/Distance2";

const bool registered = RegisterScreen(CoGoOffsetScreen::kScreenId, L"Offset", &CreateScreen<CoGoOffsetScreen>, 8, 0);

}  // namespace

CoGoOffsetScreen::CoGoOffsetScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Offset");
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_OFFSET);
  AddPointRow(L"P1", kPoint1);
  grid.NextRow();
  AddPointRow(L"P2", kPoint2);
  grid.NextRow();
  AddValueRow(L"D1", kDistance1, true);
  grid.NextRow();
  AddValueRow(L"D2", kDistance2, true);
  solved_ = Compute();
  AddResultPointRow(L"P3", p3_, solved_, false);
  grid.Arrange();
}

bool CoGoOffsetScreen::Compute() {
  LoadPointFromSettings(p1_, kPoint1);
  LoadPointFromSettings(p2_, kPoint2);
  CoordPoint a = p1_, b = p2_;
  // The conversion works on copies, so P1 and P2 stay in the form they were loaded in, which the
  // preview shows.
  if (!PointsToPlane({&a, &b})) return false;
  // P2 gives the line's direction alone; P3 and C take P1's height.
  b.SetElevation(0);
  CoGoScreens::OffsetResult plane;
  // With P2 due north of P1, D1 = 40 and D2 = 10, C lies 40 north of P1 and P3 lies 10 east of C.
  if (!CoGoScreens::SolveOffset(a, b, ReadDoubleSetting(kDistance1), ReadDoubleSetting(kDistance2), plane))
    return false;
  // The order matters: index 0 is read back as P3 and index 1 as C. Both members are set only
  // after the conversion succeeds.
  std::vector<CoordPoint> back{plane.point, plane.station};
  if (!PointsFromPlane(back)) return false;
  p3_ = back[0];
  station_ = back[1];
  return true;
}

bool CoGoOffsetScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // Without a solution the chart still shows P1 and P2, never a station or a P3.
  if (!solved_ && (create || !InputsReachedPlane())) return false;
  selection.taskCode = 4;
  selection.second.push_back({L"P1", p1_});
  selection.second.push_back({L"P2", p2_});
  showOnMap = true;
  if (!solved_) return true;
  // The station only shows where the offset starts; it is never stored.
  selection.third.push_back({L"C", station_});
  if (!CoGoDiagonalsScreen::HasEmptyCoordinateSystem(p3_)) {
    // Storing comes before the preview entry, so a refused P3 is not listed as a result.
    if (create && !CreateResultPoints({p3_})) return false;
    selection.first.push_back({L"P3", p3_});
  }
  showOnMap = true;
  return true;
}

eC_String CoGoOffsetScreen::GetTitle() const {
  return Localization::Translate(eC_String(L"Offset"), eC_String(L"")).Text;
}
