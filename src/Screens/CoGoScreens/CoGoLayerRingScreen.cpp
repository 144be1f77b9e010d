#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "Coordinates/SystemKeys.h"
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
  earthCentredOfPoint_.clear();
  inPlane_ = true;
  leftOut_ = 0;
  LoadLayerPoints();
  // A point the layer's system cannot take (a record whose system does not convert into it, a
  // coordinate missing) is left out and counted before any point reaches the converter: the
  // converter's plane follows the first point it converts, so such a point taken first would
  // have every other point read in its system and refused. What the ring uses is thus the same
  // whatever else the layer (or an earlier screen) put before it.
  const CS::KeyPair layerKeys = CS::SplitCompoundKey(LayerSystemText());
  std::vector<MapControl::NamedPoint> usable;
  GetConverter().ResetOrigin();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const MapControl::NamedPoint& named = points_[i];
    CoordPoint copy = named.coordinate;
    const bool inLayerSystem = copy.Keys == layerKeys && std::isfinite(copy.GetX()) && std::isfinite(copy.GetY()) &&
                               std::isfinite(copy.GetZ());
    if (!inLayerSystem || !GetConverter().ToLocalPlane(copy)) {
      ++leftOut_;
      continue;
    }
    usable.push_back(named);
    plane_.push_back(copy);
    if (i < earthCentredOfPoint_.size() && earthCentredOfPoint_[i])
      earthCentred_.insert(earthCentred_.end(), earthCentredOfPoint_[i]->begin(), earthCentredOfPoint_[i]->end());
  }
  points_.swap(usable);
  inPlane_ = leftOut_ == 0;
  measure_ = CoGoScreens::MeasureRing(plane_);
}

void CoGoLayerRingScreen::OnLayerShapeLoaded(const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t record,
                                             const CoordPoint& point) {
  BaseCoGoScreen::OnLayerShapeLoaded(shape, record, point);
  // One entry for every point loaded, so that the hull takes exactly the ring's points.
  std::optional<std::array<double, 3>> earthCentred;
  double x = 0, y = 0, z = 0;
  if (keepEarthCentred_ && !shape.Coords.Value.empty() && earthCentredOf_.ToEcef(shape.Coords.Value.front(), x, y, z))
    earthCentred = std::array<double, 3>{x, y, z};
  earthCentredOfPoint_.resize(points_.size());
  if (!points_.empty()) earthCentredOfPoint_.back() = earthCentred;
}

void CoGoLayerRingScreen::OnLayerPointLoaded(const std::wstring& name, const CoordPoint& point) {
  points_.push_back({name, point});
}

void CoGoLayerRingScreen::ReportLeftOut() {
  if (leftOut_ == 0) return;
  SetStatusText(CountText(leftOut_ == 1 ? L"1 point without a position in the layer's system is left out"
                                        : L"%1% points without a position in the layer's system are left out",
                          leftOut_));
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
