#include "ScreenModel/Points/EditPointModel.h"

#include <stdexcept>

#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/PointLookup.h"
#include "Core/Settings/SettingAccessors.h"

namespace SCREEN_MODEL {

using _MapAnticorruptionLayer_::CoordObject;

namespace {

// The texts of the code settings the record names, field by field.
std::vector<std::wstring> CodeTexts(const CodeRecord& ids) {
  std::vector<std::wstring> texts;
  for (const std::string* id :
       {&ids.CodeName, &ids.CodeNumber, &ids.CodeDescription, &ids.CodeCategory, &ids.Symbol})
    texts.push_back(Settings::GetValueTextById(*id));
  for (const std::string& id : ids.AttrNames) texts.push_back(Settings::GetValueTextById(id));
  for (const std::string& id : ids.AttrValues) texts.push_back(Settings::GetValueTextById(id));
  return texts;
}

}  // namespace

EditPointModel::EditPointModel() { CodeRecord::CreateModelSettings("EditPointModel", code_); }

void EditPointModel::OnScreenDeactivated() {
  if (StoreChanges()) return;
  if (failureNotice_) failureNotice_(GetErrorText());
}

void EditPointModel::Reset() {
  pointId_ = GUID{};
  coordinates_.clear();
  point_.reset();
}

void EditPointModel::SetPointId(const GUID& id) {
  if (point_ && id == pointId_) {
    Reload();
    return;
  }
  Reset();
  pointId_ = id;
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
  if (!ReadShapeById(Ids::ToStorageOrder(id), shape))
    throw std::runtime_error("Required point info not found in database");
  if (!shape) return;
  point_ = shape;
  Reload();
}

void EditPointModel::Reload() {
  coordinates_ = point_->Coords.Value;
  Name.SetValue(point_->Name.Value);
  Layer.SetValue(point_->Layer.Value);
  Comment.SetValue(point_->CodeComment.Value);
  CodeRecord::StoreShapeCode(*point_, code_);
  loaded_ = CodeTexts(code_);
}

bool EditPointModel::StoreChanges() {
  if (!point_) {
    SetErrorText("There is no selected object to edit.");
    return false;
  }
  point_->Name.Set(Name.GetValue());
  point_->Layer.Set(Layer.GetValue());
  point_->CodeComment.Set(Comment.GetValue());
  const std::vector<std::wstring> texts = CodeTexts(code_);
  if (texts != loaded_) CodeRecord::LoadShapeCode(code_, *point_);
  // The held record keeps the list marked set, so a refused update sends it again next time.
  if (coordinatesChanged_) {
    point_->Coords.Set(coordinates_);
    coordinatesChanged_ = false;
  }
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->UpdateShape(point_, true, true, true))) {
    SetErrorText("Can't UpdateObject in database");
    return false;
  }
  loaded_ = texts;
  return true;
}

CoordObject* EditPointModel::GetChosenCoordinate() { return SelectCoordinate(coordinates_, 0); }

bool EditPointModel::SetChosenCoordinate(const PositionWithSystem& position) {
  CoordObject* chosen = GetChosenCoordinate();
  if (!chosen) return false;
  chosen->R1.Set(position.first);
  chosen->R2.Set(position.second);
  chosen->R3.Set(position.third);
  chosen->CoordSysID.Set(position.system);
  chosen->CoordsType.Set(_DB_Specs_::e_Target);
  coordinatesChanged_ = true;
  return true;
}

GUID EditPointModel::GetLayerCoordSysId() const {
  return _MapAnticorruptionLayer_::GetLayerCoordSysID(Ids::FromStorageOrder(Layer.GetValue()));
}

void EditPointModel::MovePoint(const MovePointModel::MoveVector& vector) {
  const CoordObject* chosen = GetChosenCoordinate();
  if (!chosen) return;
  const GUID target = GetLayerCoordSysId();
  const GUID source = Ids::FromStorageOrder(chosen->CoordSysID.Value);
  PositionWithSystem position;
  if (!ConvertCoordinates(chosen->R1.Value, chosen->R2.Value, chosen->R3.Value, source, target, position.first,
                          position.second, position.third))
    return;
  position.system = Ids::ToStorageOrder(target);
  if (!MovePointModel::ApplyMoveVector(vector, position)) return;
  SetChosenCoordinate(position);
}

}  // namespace SCREEN_MODEL
