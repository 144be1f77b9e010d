#include "Screens/CoGoScreens/CoGoAreaPerimeterScreen.h"

#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Units/MeasurementTexts.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

CKP4BaseScreen* CreateScreen(ScreenCreateArgs& args) { return new CoGoAreaPerimeterScreen(args); }
const bool registered = RegisterScreen(CoGoAreaPerimeterScreen::kScreenId, L"Area/Perimeter", &CreateScreen, 8, 0);

std::wstring Measure(void (*format)(double, std::wstring&, std::wstring&), double value) {
  if (!std::isfinite(value)) return L"--";
  std::wstring number, unit;
  format(value, number, unit);
  return number + L" " + unit;
}

}  // namespace

CoGoAreaPerimeterScreen::CoGoAreaPerimeterScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Area/Perimeter");
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_AREAPERIMETER);
  Compute();
  const int n = measure_.count;
  eC_String status;
  if (n > 2) {
    status = CountText(L"Connect all %1% points of this layer", n);
  } else {
    bottomLine = BottomLineRecords::MakeBackApply();
    status = Text(n == 0 ? L"Selected layer is empty." : L"Too few points in the layer").Text;
  }
  AddRowCaption(Localization::TranslatedText(L""));
  builder->AddLabel(Localization::TranslatedText(status));
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  builder->PushColumnWidth(kNarrowColumnWidth);
  builder->AddRadioButton(Text(L"Alphabetical"), "Stng/Cogo/Common/AreaOrder/Alphabetical");
  builder->AddRadioButton(Text(L"Chronological"), "Stng/Cogo/Common/AreaOrder/Chronological");
  builder->PopColumnWidth();
  for (int i = 0; i < 3; ++i) {
    grid.NextRow();
    AddRowCaption(Localization::TranslatedText(L""));
    lines_[i] = builder->AddLabel(Localization::TranslatedText(GetValueLine(i)));
  }
  AddCreateButton(n > 2 && measure_.simple);
  if (n > 2 && !measure_.simple) SetStatusText(Text(L"The sides of this order cross: no area").Text);
  grid.Arrange();
}

void CoGoAreaPerimeterScreen::Compute() {
  points_.clear();
  LoadLayerPoints();
  CoGo::PointList plane;
  for (const MapControl::NamedPoint& named : points_) {
    CoordPoint copy = named.coordinate;
    if (!GetConverter().ToLocalPlane(copy)) continue;
    plane.push_back(copy);
  }
  measure_ = CoGoScreens::MeasureRing(plane);
}

void CoGoAreaPerimeterScreen::OnLayerPointLoaded(const std::wstring& name, const CoordPoint& point) {
  points_.push_back({name, point});
}

std::wstring CoGoAreaPerimeterScreen::GetValueLine(int index) const {
  switch (index) {
    case 0:
      return L"  P = " + Measure(&FormatDistance, measure_.perimeter);
    case 1:
      return L"  S = " + (measure_.simple ? Measure(&FormatArea, measure_.area) : std::wstring(L"--"));
    default:
      // The hull volume needs the surface engine; until it is wired the value is not known.
      return L"  V = --";
  }
}

bool CoGoAreaPerimeterScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool) {
  selection.taskCode = 18;
  for (const MapControl::NamedPoint& named : points_) selection.second.push_back(named);
  if (!points_.empty()) selection.second.push_back({L"", points_.front().coordinate});
  selection.values[0] = measure_.perimeter;
  selection.values[2] = measure_.simple ? measure_.area : std::nan("");
  selection.values[4] = std::nan("");
  showOnMap = true;
  return true;
}
