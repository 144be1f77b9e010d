#include "ScreenModel/Points/AddPointModel.h"

#include <boost/make_shared.hpp>

#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Maps/MapHelpers.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/MapModel.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Utils/Text/GuidConversion.h"

namespace SCREEN_MODEL {

AddPointModel::AddPointModel() {
  CodeRecord::CreateModelSettings("AddPointModel", code_);
  Name.Subscribe([this](int) { RefreshText(); }, this);
  PositionSource.Subscribe([this](int) { OnPositionSourceChanged(); }, this);
  if (SURVEY::SurveyManager* survey = SURVEY::SurveyManager::GetInstance())
    survey->GetCurrentLayerIndexProperty().Subscribe([this](int) { RefreshText(); }, this);
}

AddPointModel::~AddPointModel() {
  // A manager gone took its property and this subscription with it; a later one never had it.
  if (SURVEY::SurveyManager* survey = SURVEY::SurveyManager::GetInstance())
    survey->GetCurrentLayerIndexProperty().Unsubscribe(this);
}

void AddPointModel::RefreshText() {
  if (textUpdates_) CoordinateText.SetValue(GetCoordinateText());
}

void AddPointModel::OnPositionSourceChanged() {
  if (PositionSource.GetValue() != L"FromCurMap") return;
  if (MapModel* map = GetMapModel()) SetPosition(map->GetCurrentCoordinate());
}

void AddPointModel::SetPosition(const CoordPoint& position) {
  if (position == position_) return;
  position_ = position;
  RefreshText();
}

void AddPointModel::SetPositionFromSystem(const PositionWithSystem& position) {
  CoordPoint point;
  point.Keys = CS::SplitCompoundKey(Ids::BracedText(position.system));
  point.SetX(position.first).SetY(position.second).SetZ(position.third);
  SetPosition(point);
}

void AddPointModel::SetPositionFromPoint(const GUID& pointId) {
  CoordPoint point;
  LoadPointCoordinates(Ids::ToStorageOrder(pointId), point);
  SetPosition(point);
}

GUID AddPointModel::GetSurveyLayerCoordSysId() const {
  return _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
}

std::wstring AddPointModel::GetCoordinateText() const {
  std::wstring sourceName, targetName;
  return ConvertAndFormatLine(position_.GetX(), position_.GetY(), position_.GetZ(), Ids::GuidOfText(position_.Keys.first),
                              GetSurveyLayerCoordSysId(), sourceName, targetName);
}

bool AddPointModel::ConvertToSurveyLayerSystem(const CoordPoint& point, PositionWithSystem& out) const {
  const GUID target = GetSurveyLayerCoordSysId();
  out.first = out.second = out.third = 0;
  out.system = Ids::ToStorageOrder(target);
  return ConvertCoordinates(point.GetX(), point.GetY(), point.GetZ(), Ids::GuidOfText(point.Keys.first), target,
                            out.first, out.second, out.third);
}

void AddPointModel::EnableTextUpdates() {
  textUpdates_ = true;
  CoordinateText.SetValue(GetCoordinateText());
}

_MapAnticorruptionLayer_::CoordObject AddPointModel::BuildCoordObject() const {
  _MapAnticorruptionLayer_::CoordObject record;
  record.R1.Set(position_.GetX());
  record.R2.Set(position_.GetY());
  record.R3.Set(position_.GetZ());
  record.CoordSysID.Set(Util::WStringToUuid(position_.Keys.first));
  return record;
}

MapModel* AddPointModel::GetMapModel() const {
  ModelStorage* owner = GetOwner();
  return owner ? GetScreenModel<MapModel>(*owner) : nullptr;
}

bool AddPointModel::Apply() {
  if (GetCoordinateText().empty()) {
    std::string text;
    GetTranslatedFormat("Invalid coordinates", "Add Point").ToString(text);
    SetErrorText(text);
    return false;
  }
  if (!applyAction_) return true;
  const ApplyAction action = applyAction_;
  if (!action(*this)) return false;
  applyAction_.clear();
  return true;
}

bool AddPointModel::AddToCurrentMap(AddPointModel& model, boost::uuids::uuid* added) {
  auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
  shape->OType.Set(_DB_Specs_::e_Point);
  shape->Name.Set(model.Name.GetValue());
  shape->CodeComment.Set(model.Comment.GetValue());
  shape->Layer.Set(Ids::ToStorageOrder(SURVEY::GetSurveyLayerID()));
  CodeRecord::LoadShapeCode(model.code_, *shape);
  _MapAnticorruptionLayer_::CoordObject record = model.BuildCoordObject();
  record.CoordsType.Set(_DB_Specs_::e_Target);
  shape->Coords.Set({record});
  boost::uuids::uuid id{};
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(shape, &id)) ||
      id.is_nil()) {
    model.SetErrorText("Can't add point to the map");
    return false;
  }
  if (added) *added = id;
  return true;
}

}  // namespace SCREEN_MODEL
