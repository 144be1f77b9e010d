/*
 * Works P2 out from the stored inputs while the screen is built, and keeps it with the flag
 * solved_. The rows are tied to the same settings that Compute reads, so Compute needs no access
 * to the controls. Calculate only passes on p1_ and p2_ as Compute left them.
 */
#include "Screens/CoGoScreens/CoGoDirectScreen.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

const CoGoPointSettings kPoint = CoGoPointSettings::Of("Stng/Cogo/Direct/Point");

const bool registered = RegisterScreen(CoGoDirectScreen::kScreenId, L"Direct", &CreateScreen<CoGoDirectScreen>, 8, 0);

}  // namespace

CoGoDirectScreen::CoGoDirectScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Direct");
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_DIRECT);
  CKP4MultiValueButton* p1 = AddPointRow(L"P1", kPoint);
  grid.NextRow();
  AddValueRow(L"B", "Stng/Cogo/Direct/AngleB", true);
  grid.NextRow();
  // D and dH share one grid row, hence the narrow columns; the pop gives the former width back to
  // what is added next.
  builder->PushColumnWidth(GetNarrowColumnWidth());
  AddValueRow(L"D", "Stng/Cogo/Direct/Distance", true);
  AddValueRow(L"dH", "Stng/Cogo/Direct/dHeight", true);
  builder->PopColumnWidth();
  solved_ = Compute();
  AddResultPointRow(L"P2", p2_, solved_, true);
  grid.Arrange();
  // Left from the only point row leads back up to the layer it is computed for.
  if (p1 && GetLayerButton()) p1->SetLeftNeighbour(GetLayerButton()->GetID());
}

bool CoGoDirectScreen::Compute() {
  LoadPointFromSettings(p1_, kPoint);
  CoordPoint plane = p1_;
  if (!PointsToPlane({&plane})) return false;
  CoordPoint result;
  // With P1 at height 100, D = 10 and dH = 2, P2 lies 10 away in plan at height 102. The result
  // stays local until the way back has worked too, so a failure leaves p2_ unchanged.
  if (!CoGoScreens::SolveDirect(plane, ReadDoubleSetting("Stng/Cogo/Direct/AngleB"),
                                ReadDoubleSetting("Stng/Cogo/Direct/Distance"),
                                ReadDoubleSetting("Stng/Cogo/Direct/dHeight"), result))
    return false;
  std::vector<CoordPoint> back{result};
  if (!PointsFromPlane(back)) return false;
  p2_ = back.front();
  return true;
}

bool CoGoDirectScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // Without a solution the chart still shows P1, never a P2.
  if (!solved_ && (create || !InputsReachedPlane())) return false;
  // With create set, solved_ is true by now. Making the point before the selection is filled means
  // that a failed creation leaves selection and showOnMap untouched.
  if (create && !CreateResultPoints({p2_})) return false;
  selection.taskCode = 1;
  selection.second.push_back({L"P1_cogo", p1_});
  if (solved_) selection.first.push_back({L"P2_cogo", p2_});
  showOnMap = true;
  return true;
}
