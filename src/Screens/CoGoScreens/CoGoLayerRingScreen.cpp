#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"

#include <cmath>

#include "MapAccess/ShapeObject.h"

#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"

CoGoLayerRingScreen::CoGoLayerRingScreen(const ScreenCreateArgs& args, const wchar_t* title, ImageResource_t chart,
                                         bool keepEarthCentred)
    : BaseCoGoScreen(args), keepEarthCentred_(keepEarthCentred) {
  context_ = eC_String(title);
  AddLayerAndChart(chart);
  Compute();
}

void CoGoLayerRingScreen::Compute() {
  points_.clear();
  plane_.clear();
  earthCentred_.clear();
  inPlane_ = true;
  LoadLayerPoints();
  for (const MapControl::NamedPoint& named : points_) {
    CoordPoint copy = named.coordinate;
    if (!GetConverter().ToLocalPlane(copy)) {
      inPlane_ = false;
      continue;
    }
    plane_.push_back(copy);
  }
  measure_ = CoGoScreens::MeasureRing(plane_);
}

void CoGoLayerRingScreen::OnLayerShapeLoaded(const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t record,
                                             const CoordPoint& point) {
  BaseCoGoScreen::OnLayerShapeLoaded(shape, record, point);
  if (!keepEarthCentred_ || shape.Coords.Value.empty()) return;
  double x = 0, y = 0, z = 0;
  if (earthCentredOf_.ToEcef(shape.Coords.Value.front(), x, y, z)) earthCentred_.insert(earthCentred_.end(), {x, y, z});
}

void CoGoLayerRingScreen::OnLayerPointLoaded(const std::wstring& name, const CoordPoint& point) {
  points_.push_back({name, point});
}

void CoGoLayerRingScreen::AddCountLabel(int minimum, const wchar_t* tooFew) {
  const int n = measure_.count;
  eC_String status;
  if (n >= minimum) {
    status = CountText(L"Connect all %1% points of this layer", n);
  } else {
    bottomLine = BottomLineRecords::MakeBackApply();
    status = Text(n == 0 ? L"Selected layer is empty." : tooFew).Text;
  }
  AddRowCaption(Localization::TranslatedText(L""));
  builder->AddLabel(Localization::TranslatedText(status));
}

void CoGoLayerRingScreen::AddOrderChoice() {
  AddRowCaption(Localization::TranslatedText(L""));
  builder->PushColumnWidth(kNarrowColumnWidth);
  builder->AddRadioButton(Text(L"Alphabetical"), "Stng/Cogo/Common/AreaOrder/Alphabetical");
  builder->AddRadioButton(Text(L"Chronological"), "Stng/Cogo/Common/AreaOrder/Chronological");
  builder->PopColumnWidth();
}

void CoGoLayerRingScreen::AddRingToSelection(MapControl::MapSelection& selection) const {
  for (const MapControl::NamedPoint& named : points_) selection.second.push_back(named);
  if (!points_.empty()) selection.second.push_back({L"", points_.front().coordinate});
}

void CoGoLayerRingScreen::FillPolygonModel(bool bothWays) const {
  SCREEN_MODEL::CCoGoPolygonModel& model = SCREEN_MODEL::CCoGoPolygonModel::Instance();
  model.ClearEdges();
  const int n = static_cast<int>(points_.size());
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const std::wstring& a = points_[static_cast<std::size_t>(i)].name;
    const std::wstring& b = points_[static_cast<std::size_t>(j)].name;
    model.AddEdge({a + L" - " + b, i, j});
    if (bothWays) model.AddEdge({b + L" - " + a, j, i});
  }
}

std::wstring CoGoLayerRingScreen::MeasureText(void (*format)(double, std::wstring&, std::wstring&), double value) {
  if (!std::isfinite(value)) return L"--";
  std::wstring number, unit;
  format(value, number, unit);
  return number + L" " + unit;
}
