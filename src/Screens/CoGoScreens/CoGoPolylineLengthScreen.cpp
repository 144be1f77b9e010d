#include "Screens/CoGoScreens/CoGoPolylineLengthScreen.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "MapControl/MapData/MeasurementTexts.h"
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
  FollowOrder();
  grid.NextRow();
  // The length line names no row: it stands from the caption column on, as the count does.
  length_ = builder->AddLabel(Text(GetLengthLine().c_str()));
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  AddCreateButton(measure_.count >= 2);
  ReportLeftOut();
  grid.Arrange();
}

void CoGoPolylineLengthScreen::ShowRing() {
  // A new order changes the length alone: the count, the status line and "Create" stay as built.
  if (length_) length_->SetTextIfChanged(Text(GetLengthLine().c_str()).Text);
}

std::wstring CoGoPolylineLengthScreen::GetLengthLine() const {
  return L"  P = " + MapControl::MakeDistanceText(measure_.perimeter);
}

std::wstring CoGoPolylineLengthScreen::GetShownLengthLine() const {
  return length_ ? length_->GetLabel()->GetText().ToWide() : std::wstring();
}

bool CoGoPolylineLengthScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool) {
  // Each preview reads the layer again: points added or moved since the screen was built count.
  Compute();
  selection.taskCode = 19;
  AddRingToSelection(selection);
  selection.values[0] = measure_.perimeter;
  showOnMap = true;
  return true;
}
