#include "Screens/CoGoScreens/CoGoStakeoutScreen.h"

CoGoStakeoutScreen::CoGoStakeoutScreen(const ScreenCreateArgs& args, const wchar_t* title, const std::string& group,
                                       int taskCode)
    : BaseCoGoScreen(args),
      point1_(CoGoPointSettings::Of(group + "/Point1")),
      point2_(CoGoPointSettings::Of(group + "/Point2")),
      taskCode_(taskCode) {
  context_ = eC_String(title);
}

void CoGoStakeoutScreen::AddPointRows() {
  GridLayout& grid = builder->GetGrid();
  AddPointRow(L"P1", point1_);
  grid.NextRow();
  AddPointRow(L"P2", point2_);
  grid.NextRow();
}

void CoGoStakeoutScreen::FinishRows() {
  AddCreateButton(Compute());
  if (tooMany_) SetStatusText(CountText(L"Too many points: at most %1% points can be made", CoGoScreens::kMaxDivisionPoints));
  builder->GetGrid().Arrange();
}

void CoGoStakeoutScreen::Describe(MapControl::MapSelection&) const {}

bool CoGoStakeoutScreen::Compute() {
  points_.clear();
  tooMany_ = false;
  LoadPointFromSettings(p1_, point1_);
  LoadPointFromSettings(p2_, point2_);
  CoordPoint a = p1_, b = p2_;
  inputsInPlane_ = PointsToPlane({&a, &b});
  if (!inputsInPlane_) return false;
  CoGo::PointList plane;
  const CoGoScreens::DivideOutcome outcome = Generate(a, b, plane);
  tooMany_ = outcome == CoGoScreens::DivideOutcome::kTooManyPoints;
  // Converted once, here: a second Calculate must not convert again. Without a solution the
  // points made before the failure are kept for the preview alone.
  if (!PointsFromPlane(plane)) return false;
  const int count = static_cast<int>(plane.size());
  for (int i = 0; i < count; ++i) points_.push_back({PointName(i, count), plane[static_cast<std::size_t>(i)]});
  return outcome == CoGoScreens::DivideOutcome::kSolved;
}

bool CoGoStakeoutScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // Without a solution the chart still shows where the two given points lie, so the user sees
  // what the inputs describe; a point that reaches no plane could not be placed on the map.
  if (!HasResult() && (create || !inputsInPlane_)) return false;
  if (create) {
    std::vector<CoordPoint> points;
    for (const MapControl::NamedPoint& named : points_) points.push_back(named.coordinate);
    if (!CreateResultPoints(points)) return false;
  }
  selection.taskCode = taskCode_;
  selection.second.push_back({L"P1_cogo", p1_});
  selection.second.push_back({L"P2_cogo", p2_});
  selection.first.insert(selection.first.end(), points_.begin(), points_.end());
  Describe(selection);
  showOnMap = true;
  return true;
}
