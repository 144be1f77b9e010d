#include "Screens/CoGoScreens/CoGoAreaPerimeterScreen.h"

#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Units/MeasurementTexts.h"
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
  AddOrderChoice();
  for (int i = 0; i < 3; ++i) {
    grid.NextRow();
    AddRowCaption(Localization::TranslatedText(L""));
    lines_[i] = builder->AddLabel(Localization::TranslatedText(GetValueLine(i)));
  }
  AddCreateButton(false);
  ShowRing();
  grid.Arrange();
  FollowOrder();
}

void CoGoAreaPerimeterScreen::ShowRing() {
  const int n = measure_.count;
  UpdateCountLabel();
  for (int i = 0; i < 3; ++i) {
    if (lines_[i]) lines_[i]->SetTextIfChanged(eC_String(GetValueLine(i)));
  }
  SetResultState(n > 2 && measure_.simple);
  if (n > 2 && !measure_.simple)
    SetStatusText(Text(L"The sides of this order cross: no area").Text);
  else
    ReportLeftOut();
}

std::wstring CoGoAreaPerimeterScreen::GetValueLine(int index) const {
  switch (index) {
    case 0:
      return L"  P = " + MeasureText(&FormatDistance, measure_.perimeter);
    case 1:
      return L"  S = " + (measure_.simple ? MeasureText(&FormatArea, measure_.area) : std::wstring(L"--"));
    default:
      return L"  V = " + MeasureText(&FormatVolume, hullVolume_);
  }
}

bool CoGoAreaPerimeterScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool) {
  selection.taskCode = 18;
  AddRingToSelection(selection);
  selection.values[0] = measure_.perimeter;
  selection.values[2] = measure_.simple ? measure_.area : std::nan("");
  selection.values[4] = hullVolume_;
  showOnMap = true;
  return true;
}
