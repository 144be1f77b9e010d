#include "Screens/CoGoScreens/CoGoAreaPerimeterScreen.h"

#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "MapControl/MapData/MeasurementTexts.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const bool registered = RegisterScreen(CoGoAreaPerimeterScreen::kScreenId, L"Area/Perimeter", &CreateScreen<CoGoAreaPerimeterScreen>, 8, 0);

}  // namespace

CoGoAreaPerimeterScreen::CoGoAreaPerimeterScreen(const ScreenCreateArgs& args)
    : CoGoLayerRingScreen(args, L"Area/Perimeter", IMG_CONTROLS_COGO_BIG_AREAPERIMETER, true) {
  GridLayout& grid = builder->GetGrid();
  Compute();
  AddCountLabel(3, L"Too few points in the layer");
  grid.NextRow();
  // At the row's own width (half the screen) the second choice would start 39 px before the
  // screen's right edge; the pair takes the width Hinge and Parallel give it.
  AddOrderChoice(false, layout.GetButtonWidthQuarter() + 20);
  // The three lines start in the caption column: they name themselves ("  P = ").
  for (int i = 0; i < 3; ++i) {
    grid.NextRow();
    lines_[i] = builder->AddLabel(Localization::TranslatedText(GetValueLine(i)));
  }
  // A ring of three points or more is handed to the map, in whatever order; a crossing order
  // only has no area to show.
  AddCreateButton(measure_.count > 2);
  if (measure_.count > 2 && !measure_.simple)
    SetStatusText(Text(L"The sides of this order cross: no area").Text);
  else
    ReportLeftOut();
  grid.Arrange();
  FollowOrder();
}

// A new order changes the values alone: the count, the status line and "Create" stay as the
// screen was built.
void CoGoAreaPerimeterScreen::ShowRing() {
  for (int i = 0; i < 3; ++i) {
    if (lines_[i]) lines_[i]->SetTextIfChanged(eC_String(GetValueLine(i)));
  }
}

std::wstring CoGoAreaPerimeterScreen::GetValueLine(int index) const {
  // The map's own texts of a length, an area and a volume: its mask joins figure and unit.
  switch (index) {
    case 0:
      return L"  P = " + MapControl::MakeDistanceText(measure_.perimeter);
    case 1:
      return L"  S = " + (measure_.simple ? MapControl::MakeAreaText(measure_.area) : std::wstring(L"--"));
    default:
      return L"  V = " + MapControl::MakeVolumeText(hullVolume_);
  }
}

bool CoGoAreaPerimeterScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool) {
  selection.taskCode = 18;
  // The ring as the layer holds it now, in the order set now; the lines stay as shown.
  Compute();
  AddRingToSelection(selection);
  selection.values[0] = measure_.perimeter;
  selection.values[2] = measure_.simple ? measure_.area : std::nan("");
  selection.values[4] = hullVolume_;
  showOnMap = true;
  return true;
}
