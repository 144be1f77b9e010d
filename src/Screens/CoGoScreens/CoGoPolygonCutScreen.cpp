#include "Screens/CoGoScreens/CoGoPolygonCutScreen.h"

#include <cmath>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Coordinates/PolygonCuts.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"
#include "Screens/CoGoScreens/CSelectEdgeScreen.h"

CoGoPolygonCutScreen::CoGoPolygonCutScreen(const ScreenCreateArgs& args, const Task& task)
    : CoGoLayerRingScreen(args, task.title, task.chart), task_(task) {
  GridLayout& grid = builder->GetGrid();
  // The cut needs the ring as the screen is built (its edges for the edge picker).
  CoGoLayerRingScreen::Compute();
  FillPolygonModel(task.edgesBothWays);
  AddCountLabel(3, L"Too few points in the layer");
  grid.NextRow();
  AddOrderChoice(false, layout.GetButtonWidthQuarter() + 20);
  grid.NextRow();
  // "Ed" shows the chosen side's name as its setting holds it; pressed, it opens the edge picker.
  if (CKP4MultiValueButton* edge = AddValueRow(L"Ed", "Stng/Cogo/Common/SelectedEdgeName", true)) {
    edge->GetCaptionButton()->SetCommand(CGUICommandPtr(new CSelectEdgeCommand()));
  }
  grid.NextRow();
  AddValueRow(L"S%", task.shareSetting, true);
}

void CoGoPolygonCutScreen::Finish() {
  solved_ = Compute();
  AddCreateButton(solved_);
  ReportLeftOut();
  builder->GetGrid().Arrange();
}

bool CoGoPolygonCutScreen::Compute() {
  corners_.clear();
  const SCREEN_MODEL::CCoGoPolygonModel::Edge* edge = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>()->SelectedEdge();
  if (measure_.count < 3 || !inPlane_ || !edge) return false;
  const double share = ReadDoubleSetting(task_.shareSetting);
  if (!(share >= 0 && share <= 100) || !std::isfinite(measure_.area)) return false;
  // The share is of the polygon's own area; a polygon that has none (neither convex nor simple)
  // gives no cut.
  double area = 0;
  CoGo::PolygonArea(plane_, area);
  target_ = area * share * 0.01;
  CoGo::PointList cut;
  if (!Cut(plane_, edge->first, edge->second, target_, cut)) return false;
  CoGo::PolygonPerimeter(cut, cutPerimeter_);
  if (!std::isfinite(cutPerimeter_) || !PointsFromPlane(cut)) return false;
  corners_ = cut;
  return true;
}

bool CoGoPolygonCutScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // The screen does not watch the order: the preview and "Create" read the layer again, in the
  // order set now, while the status line and the solved state stay as the screen was built.
  CoGoLayerRingScreen::Compute();
  // The edge picker lists the sides of this reading, in its order.
  FillPolygonModel(task_.edgesBothWays);
  const bool cut = Compute();
  selection.taskCode = 20;
  for (const MapControl::NamedPoint& named : points_) selection.second.push_back(named);
  if (!cut) {
    selection.values[2] = measure_.area;
    selection.values[3] = 0;
    return false;
  }
  if (create) {
    const wchar_t* const refusal = L"Error adding polygon to the map";
    const eC_String shown = task_.translatedRefusal ? Text(refusal).Text : eC_String(refusal);
    if (!CreateResultParcel(corners_, task_.parcelName, cutPerimeter_, target_, shown)) return false;
  }
  for (std::size_t k = 0; k < corners_.size(); ++k)
    selection.first.push_back({L"P" + std::to_wstring(k + 1), corners_[k]});
  selection.values[0] = measure_.perimeter;
  selection.values[1] = cutPerimeter_;
  selection.values[2] = measure_.area;
  selection.values[3] = target_;
  showOnMap = true;
  return true;
}
