#include "Screens/CoGoScreens/CoGoPolylineLengthScreen.h"

#include "Core/Units/MeasurementTexts.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const bool registered = RegisterScreen(CoGoPolylineLengthScreen::kScreenId, L"Polyline Length", &CreateScreen<CoGoPolylineLengthScreen>, 8, 0);

}  // namespace

CoGoPolylineLengthScreen::CoGoPolylineLengthScreen(const ScreenCreateArgs& args)
    : CoGoLayerRingScreen(args, L"Polyline Length", IMG_CONTROLS_COGO_BIG_POLYLINELENGTH) {
  GridLayout& grid = builder->GetGrid();
  AddCountLabel(2, L"Only one point in the layer");
  grid.NextRow();
  AddOrderChoice();
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  builder->AddLabel(Localization::TranslatedText(GetLengthLine()));
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  AddCreateButton(measure_.count >= 2);
  ReportLeftOut();
  grid.Arrange();
}

std::wstring CoGoPolylineLengthScreen::GetLengthLine() const {
  return L"  P = " + MeasureText(&FormatDistance, measure_.perimeter);
}

bool CoGoPolylineLengthScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool) {
  // The order may have changed since the screen was built.
  Compute();
  selection.taskCode = 19;
  AddRingToSelection(selection);
  selection.values[0] = measure_.perimeter;
  showOnMap = true;
  return true;
}
