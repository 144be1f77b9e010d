#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"

#include <cmath>
#include <vector>

#include <exception>
#include <utility>

#include "Commands/CommandWithHandler.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/SystemKeyForms.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenModel/Points/LocalSystemConverter.h"
#include "Screens/Bases/CoGoLayerPoints.h"
#include "Surface/Map/SurfacePointSources.h"
#include "Survey/SurveySetting.h"

#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"

namespace {

const char kOrderSetting[] = "Stng/Cogo/Common/AreaOrder";

}  // namespace

struct CoGoLayerRingScreen::RingRead {
  std::vector<MapControl::NamedPoint> points;
  CoGo::PointList plane;
  double hullVolume = std::nan("");
  int leftOut = 0;
  CoGoScreens::RingMeasure measure;
  std::unique_ptr<CS::ICWSConverter> converter;
};

namespace {

CoGoLayerRingScreen::RingRead ReadRing(const CoGoLayerRingScreen::RingQuestion& question) {
  CoGoLayerRingScreen::RingRead ring;
  // A converter of the read's own: its plane follows the first point it converts, and the screen
  // takes it over with the ring, so that the ring's points go back to the map through that plane.
  ring.converter.reset(TransformationHelper::CreateICWSConverter(question.layerSystemText));
  std::vector<MapControl::NamedPoint> read;
  if (MapAccess::GetMapCommandFactory()) {
    CoGoScreens::VisitLayerPoints(
        question.layerIndex, question.alphabetical, question.layerSystem,
        [&](const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t, const CoordPoint& point) {
          read.push_back({shape.Name.Value, point});
        });
  }
  // A point the layer's system cannot take (a record whose system does not convert into it, a
  // coordinate missing) is left out and counted before any point reaches the converter: the
  // converter's plane follows the first point it converts, so such a point taken first would
  // have every other point read in its system and refused. What the ring uses is thus the same
  // whatever else the layer (or an earlier screen) put before it.
  const CS::KeyPair layerKeys = CS::SplitCompoundKey(question.layerSystemText);
  ring.converter->ResetOrigin();
  for (const MapControl::NamedPoint& named : read) {
    CoordPoint copy = named.coordinate;
    const bool inLayerSystem = copy.Keys == layerKeys && std::isfinite(copy.GetX()) && std::isfinite(copy.GetY()) &&
                               std::isfinite(copy.GetZ());
    if (!inLayerSystem || !ring.converter->ToLocalPlane(copy)) {
      ++ring.leftOut;
      continue;
    }
    ring.points.push_back(named);
    ring.plane.push_back(copy);
  }
  ring.measure = CoGoScreens::MeasureRing(ring.plane);
  if (question.withHull) {
    // The volume is the surface engine's hull of the layer as that engine reads it: every point
    // shape's first record in space, whether or not the ring can take the point.
    try {
      double volume = 0;
      if (ComputeLayerHullVolume(question.targetLayer, volume)) ring.hullVolume = std::fabs(volume);
    } catch (const std::exception&) {
      ring.hullVolume = std::nan("");
    }
  }
  return ring;
}

}  // namespace

CoGoLayerRingScreen::CoGoLayerRingScreen(const ScreenCreateArgs& args, const wchar_t* title,
                                         ImageResource_t chart, bool withHull)
    : BaseCoGoScreen(args), hullVolume_(std::nan("")), withHull_(withHull) {
  context_ = eC_String(title);
  AddLayerAndChart(chart);
}

CoGoLayerRingScreen::~CoGoLayerRingScreen() {
  if (observing_) {
    if (Settings::IObserverHandler* observers = Settings::GetObserverHandler())
      observers->UnsubscribeAll(this);
  }
}

CoGoLayerRingScreen::RingQuestion CoGoLayerRingScreen::Question() {
  RingQuestion question;
  question.layerIndex = SURVEY::GetSurveyLayerIndex();
  question.alphabetical = Settings::GetValueTextById(kOrderSetting) == L"Alphabetical";
  question.layerSystem = GetLayerSystemId();
  question.layerSystemText = LayerSystemText();
  question.withHull = withHull_;
  if (withHull_) question.targetLayer = GetTargetLayerId();
  return question;
}

void CoGoLayerRingScreen::Apply(RingRead& ring) {
  points_ = std::move(ring.points);
  plane_ = std::move(ring.plane);
  hullVolume_ = ring.hullVolume;
  leftOut_ = ring.leftOut;
  inPlane_ = leftOut_ == 0;
  measure_ = ring.measure;
  SetConverter(std::move(ring.converter));
}

void CoGoLayerRingScreen::Compute() {
  RingRead ring = ReadRing(Question());
  Apply(ring);
}

void CoGoLayerRingScreen::FollowOrder() {
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) {
    observers->Subscribe(kOrderSetting, this);
    observing_ = true;
  }
}

void CoGoLayerRingScreen::OnChanged(Settings::ISettingObject*) {
  // The change may be told on another thread: the ring is read again from the GUI thread.
  const std::weak_ptr<bool> alive = alive_;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([alive, this] {
    if (alive.lock()) ReadAgainInNewOrder();
  })));
}

void CoGoLayerRingScreen::ReadAgainInNewOrder() {
  Compute();
  ShowRing();
}

void CoGoLayerRingScreen::ReportLeftOut() {
  if (leftOut_ == 0) return;
  SetStatusText(CountText(leftOut_ == 1 ? L"1 point without a position in the layer's system is left out"
                                        : L"%1% points without a position in the layer's system are left out",
                          leftOut_));
}

void CoGoLayerRingScreen::AddCountLabel(int minimum, const wchar_t* tooFew) {
  countMinimum_ = minimum;
  tooFew_ = tooFew;
  if (measure_.count < minimum) bottomLine = BottomLineButtons::MakeBackApply();
  // The count stands from the caption column on: it names no row.
  countLabel_ = builder->AddLabel(Localization::TranslatedText(L""));
  UpdateCountLabel();
}

void CoGoLayerRingScreen::UpdateCountLabel() {
  const int n = measure_.count;
  eC_String status;
  if (n >= countMinimum_)
    status = CountText(L"Connect all %1% points of this layer", n);
  else
    status = Text(n == 0 ? L"Selected layer is empty." : tooFew_).Text;
  if (countLabel_) countLabel_->SetTextIfChanged(status);
}

void CoGoLayerRingScreen::AddOrderChoice(bool stacked, float sideBySideWidth) {
  // The choices start in the caption column, as the rows' captions do.
  const bool pushed = !stacked && sideBySideWidth > 0;
  if (pushed) builder->PushColumnWidth(sideBySideWidth);
  builder->AddRadioButton(Text(L"Alphabetical"), "Stng/Cogo/Common/AreaOrder/Alphabetical");
  if (stacked) builder->GetGrid().NextRow();
  builder->AddRadioButton(Text(L"Chronological"), "Stng/Cogo/Common/AreaOrder/Chronological");
  if (pushed) builder->PopColumnWidth();
}

void CoGoLayerRingScreen::AddRingToSelection(MapControl::MapSelection& selection) const {
  for (const MapControl::NamedPoint& named : points_) selection.second.push_back(named);
  if (!points_.empty()) selection.second.push_back({L"", points_.front().coordinate});
}

void CoGoLayerRingScreen::FillPolygonModel(bool bothWays) const {
  SCREEN_MODEL::CCoGoPolygonModel& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>();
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
