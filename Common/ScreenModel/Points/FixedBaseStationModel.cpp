/*
 * Keeps the base position in two forms: in the survey layer's system, which is what gets stored,
 * and in WGS-84, which is what the survey action receives. Loading and the screen's apply handler
 * both recompute the WGS-84 form and its validity flag before passing the result to the action. An
 * averaged reference travels the other way, from the action into the model and then into the
 * setting. System ids inside a position are in storage order, so they pass through
 * Ids::FromStorageOrder before a conversion and Ids::ToStorageOrder when assigned.
 */
#include "ScreenModel/Points/FixedBaseStationModel.h"

#include <cmath>
#include <limits>

#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Survey/FixedBaseStation.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Utils/Logging/Log.h"

namespace SCREEN_MODEL {

namespace {

const char* const kPositionSetting = "FixedBaseStationModel_Position";

// Null when no survey action exists or the current one is of another type, so callers test the
// result before using it.
std::shared_ptr<SURVEY::SurveyFixedBaseStation> CurrentBaseAction() {
  return std::dynamic_pointer_cast<SURVEY::SurveyFixedBaseStation>(SURVEY::GetSurveyActionShared());
}

// Outputs preset as the conversions of the base position expect them.
bool ConvertPosition(double a, double b, double c, const GUID& from, const GUID& to, double out[3]) {
  out[0] = 0;
  out[1] = 0;
  out[2] = 0.1;
  return ConvertCoordinates(a, b, c, from, to, out[0], out[1], out[2]);
}

// A single NaN coordinate is enough to reject the point. ComputeWgsPosition writes NaN for a
// failed conversion and for averaging, so this test catches both.
bool IsUsable(const CoordPoint& point) {
  return !std::isnan(point.GetLatitude()) && !std::isnan(point.GetLongitude()) && !std::isnan(point.GetHeight());
}

}  // namespace

FixedBaseStationModel::FixedBaseStationModel() {
  // The subscription is registered under this object's address, the key by which the destructor
  // removes it; the callback captures the same pointer and must not outlive the model.
  if (SURVEY::SurveyManager* survey = SURVEY::SurveyManager::GetInstance())
    survey->GetCurrentLayerIndexProperty().Subscribe([this](int) { OnSurveyLayerChanged(); }, this);
  Load();
}

FixedBaseStationModel::~FixedBaseStationModel() {
  // A manager gone took its property and this subscription with it; a later one never had it.
  if (SURVEY::SurveyManager* survey = SURVEY::SurveyManager::GetInstance())
    survey->GetCurrentLayerIndexProperty().Unsubscribe(this);
}

// Narrows a source number to those a user can choose. kReceiver is not among them: 4 gives 0, as
// does an unknown 7, and with 0 ApplyToSurveyAction leaves the action's reference as it is.
int FixedBaseStationModel::MapPositionSource(int source) {
  return source == kFromList || source == kTypedIn || source == kCalculated ? source : kNone;
}

GUID FixedBaseStationModel::GetSurveyLayerCoordinateSystemId() {
  return _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
}

Settings::SettingObjectPtr FixedBaseStationModel::GetPositionSetting() {
  Settings::SettingObjectPtr object =
      Settings::GetOrCreateObjectWithoutView("Stng/Prototype/String", kPositionSetting, L"", L"");
  // Set on each access, so an object that already existed becomes persistent too. The result can
  // be null; Load then sees an empty text and Save writes nothing.
  if (object) object->SetPersistent(true);
  return object;
}

void FixedBaseStationModel::Load() {
  positionSource = MapPositionSource(RefStationPositionModel::ReadPositionSource());
  averageCount = RefStationPositionModel::ReadAverageCount();
  const GUID layerSystem = GetSurveyLayerCoordinateSystemId();
  // The position is labelled with the layer's system before the stored text is looked at, so a
  // missing text or failed conversion still leaves a position belonging to the current layer.
  position = PositionWithSystem();
  position.system = Ids::ToStorageOrder(layerSystem);
  wgsPosition = CoordPoint();
  wgsValid_ = false;
  PositionWithSystem stored;
  Settings::SettingObjectPtr setting = GetPositionSetting();
  const std::wstring text = setting ? setting->GetValue() : std::wstring();
  // The text carries the system it was saved in, which may differ from today's layer, so the
  // coordinates are converted instead of being taken over as they stand.
  if (PositionWithSystemFromText(text, stored) && !stored.HasNaN()) {
    double converted[3];
    if (ConvertPosition(stored.first, stored.second, stored.third, Ids::FromStorageOrder(stored.system), layerSystem,
                        converted)) {
      position.first = converted[0];
      position.second = converted[1];
      position.third = converted[2];
      wgsValid_ = ComputeWgsPosition(positionSource, position, wgsPosition);
    }
  }
  ApplyToSurveyAction();
}

void FixedBaseStationModel::Save() {
  Settings::SettingObjectPtr setting = GetPositionSetting();
  if (setting)
    Settings::SetValueTextById(setting->GetId().Text(), PositionWithSystemToText(position), Settings::kStoreAndMap);
}

bool FixedBaseStationModel::ComputeWgsPosition(int source, const PositionWithSystem& position, CoordPoint& out) {
  CS::MakeHorizontalOnlyKey(out.Keys, CS::Wgs84SystemKey);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Averaging has no position yet, so NaN coordinates count as success here. A true result
  // therefore does not prove that the point holds numbers.
  if (source == kCalculated) {
    out.SetLatitude(nan).SetLongitude(nan).SetHeight(nan);
    return true;
  }
  double converted[3];
  if (position.HasNaN() || !ConvertPosition(position.first, position.second, position.third,
                                            Ids::FromStorageOrder(position.system), Ids::kWgs84Geodetic, converted)) {
    out.SetLatitude(nan).SetLongitude(nan).SetHeight(nan);
    return false;
  }
  out.SetLatitude(converted[0]).SetLongitude(converted[1]).SetHeight(converted[2]);
  return true;
}

void FixedBaseStationModel::ApplyToSurveyAction() {
  auto action = CurrentBaseAction();
  if (!action) return;
  if (positionSource == kFromList || positionSource == kTypedIn) {
    // The flag alone is not enough, since ComputeWgsPosition also returns true for the NaN point
    // of averaging; the coordinates are checked as well.
    if (wgsValid_ && IsUsable(wgsPosition)) {
      action->SetReference(wgsPosition);
    } else {
      Util::Log("Fixed base: no valid base position to hand to the survey", true, Util::LogSurveyObject);
    }
  } else if (positionSource == kCalculated) {
    action->ResetReference();
  }
}

void FixedBaseStationModel::SetBasePosition(const BasePositionInfo& info) {
  positionSource = MapPositionSource(info.source);
  // The count belongs to averaging only; another source leaves the earlier count in place.
  if (info.source == kCalculated) averageCount = info.averageCount;
  position = info.position;
  wgsValid_ = ComputeWgsPosition(positionSource, position, wgsPosition);
  ApplyToSurveyAction();
  Save();
}

void FixedBaseStationModel::TakeReceiverPosition() {
  auto action = CurrentBaseAction();
  if (!action) return;
  // Must come before GetReference, which is read next to obtain the averaged point. Nothing is
  // applied back, because the action is where the position came from.
  action->TakeAveragedReference();
  SetFromWgsPoint(action->GetReference());
  Save();
}

bool FixedBaseStationModel::SetFromWgsPoint(const CoordPoint& point) {
  wgsPosition = point;
  wgsValid_ = IsUsable(point);
  double converted[3];
  // The target is the system the position is already labelled with, so its id needs no change
  // afterwards.
  const bool done = ConvertPosition(point.GetLatitude(), point.GetLongitude(), point.GetHeight(), Ids::kWgs84Geodetic,
                                    Ids::FromStorageOrder(position.system), converted);
  positionSource = kReceiver;
  if (done) {
    position.first = converted[0];
    position.second = converted[1];
    position.third = converted[2];
  }
  return done;
}

void FixedBaseStationModel::OnSurveyLayerChanged() {
  const GUID newSystem = GetSurveyLayerCoordinateSystemId();
  // A position with NaN has nothing to convert, so a new system id is all it needs. The WGS-84
  // form is left alone throughout, because a layer change only expresses the same place in another
  // system.
  bool relabel = position.HasNaN();
  if (!relabel) {
    double converted[3];
    if (ConvertPosition(position.first, position.second, position.third, Ids::FromStorageOrder(position.system),
                        newSystem, converted)) {
      position.first = converted[0];
      position.second = converted[1];
      position.third = converted[2];
      relabel = true;
    }
    // Otherwise the coordinates still belong to the old system, so they keep its id.
  }
  if (relabel) position.system = Ids::ToStorageOrder(newSystem);
  Save();
}

}  // namespace SCREEN_MODEL
