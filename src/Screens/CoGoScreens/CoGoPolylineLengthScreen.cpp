#include "Screens/CoGoScreens/CoGoPolylineLengthScreen.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Units/MeasurementTexts.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const bool registered = RegisterScreen(CoGoPolylineLengthScreen::kScreenId, L"Polyline Length", &CreateScreen<CoGoPolylineLengthScreen>, 8, 0);

}  // namespace

CoGoPolylineLengthScreen::CoGoPolylineLengthScreen(const ScreenCreateArgs& args)
    : CoGoLayerRingScreen(args, L"Polyline Length", IMG_CONTROLS_COGO_BIG_POLYLINELENGTH) {
  GridLayout& grid = builder->GetGrid();
  Compute();
  AddCountLabel(2, L"Only one point in the layer");
  grid.NextRow();
  AddOrderChoice(true);
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  length_ = builder->AddLabel(Text(GetLengthLine().c_str()));
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  AddCreateButton(false);
  ShowRing();
  grid.Arrange();
  FollowOrder();
}

void CoGoPolylineLengthScreen::ShowRing() {
  UpdateCountLabel();
  if (length_) length_->SetTextIfChanged(Text(GetLengthLine().c_str()).Text);
  SetResultState(measure_.count >= 2);
  ReportLeftOut();
}

std::wstring CoGoPolylineLengthScreen::GetLengthLine() const {
  return L"  P = " + MeasureText(&FormatDistance, measure_.perimeter);
}

std::wstring CoGoPolylineLengthScreen::GetShownLengthLine() const {
  return length_ ? length_->GetLabel()->GetText().ToWide() : std::wstring();
}

bool CoGoPolylineLengthScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool) {
  selection.taskCode = 19;
  AddRingToSelection(selection);
  selection.values[0] = measure_.perimeter;
  showOnMap = true;
  return true;
}
