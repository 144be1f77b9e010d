#include "MapAccess/Domain/DomainCoordCommands.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/random_generator.hpp>

#include "MapAccess/Domain/DomainConversions.h"
#include "MapAccess/Domain/MapManagerController.h"
#include "MapAccess/IdentifierForms.h"
#include "MapDatabase/Repositories/CurrentTime.h"
#include "Utils/Time/UniqueTimeStamp.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

bool ReadCoordListCommand_CurMap::Execute() {
  const auto coordinates = Maps().ReadCoordinates(shapeId_);
  auto records = boost::make_shared<std::vector<CoordObject>>(coordinates.size());
  // A row the repository could not read keeps its place as a record with nothing loaded.
  for (std::size_t i = 0; i < coordinates.size(); ++i) {
    if (coordinates[i]) CopyFromDomain(coordinates[i], (*records)[i]);
  }
  *result_ = records;
  return true;
}

bool AddCoordCommand_CurMap::Execute() {
  if (coord_ == nullptr) return false;
  auto coordinate = boost::make_shared<MS::Coordinate>();
  CopyToDomain(*coord_, coordinate);
  if (!Maps().AddCoordinate(*coordinate)) return false;
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectAdded))
      ->SetObjectType(_DB_Specs_::e_Coordinate)
      .SetParent(_DB_Specs_::e_Trajectory, coordinate->GetGeomObjID())
      .AddObjectID(coordinate->GetID());
  return true;
}

bool UpdateCoordCommand_CurMap::Execute() {
  if (coord_ == nullptr) return false;
  boost::shared_ptr<MS::Coordinate> stored = Maps().ReadCoordinate(coord_->ID.Value);
  if (!stored) return false;
  CopyToDomain(*coord_, stored);
  if (!Maps().UpdateCoordinate(*stored)) return false;
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectChanged))
      ->SetObjectType(_DB_Specs_::e_Coordinate)
      .SetParent(_DB_Specs_::e_GeometryObject, stored->GetGeomObjID())
      .AddObjectID(coord_->ID.Value);
  return true;
}

bool InitCoordCommand::Execute() {
  if (coord_ == nullptr) return false;
  CoordObject& c = *coord_;
  c.ID.GenerateNew();
  std::wstring stamp;
  Util::UniqueTimeStamp::Instance().Get(stamp);
  c.Name.Set(stamp);
  c.CTime.Set(::MapDomainModel::GetCurrentTime());
  c.OType.Set(_DB_Specs_::e_Coordinate);
  for (DBRecord<double>* value : {&c.R1, &c.R2, &c.R3, &c.HDOP, &c.VDOP, &c.TDOP, &c.AntHeight, &c.HRMS, &c.VRMS})
    value->Set(0.0);
  for (DBRecord<int>* value : {&c.GPSSats, &c.GLOSats, &c.Epochs}) value->Set(0);
  c.AntID.Set(L"");
  c.AntHeightMode.Set(_DB_Specs_::AHMM_NOT_SET);
  c.CoordSysID.Set(uuid{});
  c.GeomObjID.Set(uuid{});
  c.CoordsType.Set(_DB_Specs_::e_NotSet);
  c.DataType.Set(_DB_Specs_::e_DataNotSet);
  c.ErrorType.Set(_DB_Specs_::e_NoError);
  c.C.Set(std::vector<double>(CoordObject::kAccuracyTerms, 0.0));
  return true;
}

bool ReadCoordByIdCommand_CurMap::Execute() {
  result_->reset();
  return Deliver(Maps().ReadCoordinate(id_), result_);
}

bool ReadCoordSysCommand_CurMap::Execute() {
  result_->reset();
  if (id_.is_nil()) return false;
  auto system = boost::make_shared<MS::CoordinateSystem>();
  if (!Maps().ReadCoordSys(id_, system.get())) return false;
  auto record = boost::make_shared<CoordSysObject>();
  CopyFromDomain(system, *record);
  *result_ = record;
  return true;
}

bool AddCoordSysCommand_CurMap::Execute() {
  boost::shared_ptr<MS::Map> map = Maps().ReadCurMap();
  if (!map) return false;
  auto system = boost::make_shared<MS::CoordinateSystem>();
  CopyToDomain(*record_, system);
  // Without an identifier of its own the system would be stored under the nil one, which every
  // read refuses and which a second new system could not take again.
  if (system->GetID().is_nil()) system->SetID(boost::uuids::random_generator()());
  if (!Maps().AddCoordSys(*map, *system)) return false;
  if (newId_ != nullptr) *newId_ = system->GetID();
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectAdded))
      ->SetObjectType(_DB_Specs_::e_CoordSys)
      .SetParent(_DB_Specs_::e_Map, map->GetID())
      .AddObjectID(system->GetID());
  return true;
}

bool DeleteCoordSysCommand::Execute() {
  if (!Maps().DeleteCoordSys(sys_, zone_, vsys_, vzone_)) return false;
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectDeleted))->SetObjectType(_DB_Specs_::e_CoordSys);
  return true;
}

bool SetMapCoordSysCommand_CurMap::Execute() {
  boost::shared_ptr<MS::Map> map = Maps().ReadCurMap();
  if (!map) return false;
  const uuid mapId = map->GetID();
  const bool set = Maps().SetMapCoordSys(*map, ToUuid(id_));
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectChanged))->SetObjectType(_DB_Specs_::e_CoordSys).SetParent(_DB_Specs_::e_Map, mapId);
  return set;
}

bool GetCoordSysIDCommand_CurMap::Execute() {
  if (answer_ == nullptr) return false;
  boost::shared_ptr<MS::Map> map = Maps().ReadCurMap();
  if (!map) return false;
  *answer_ = map->GetCoordSysID();
  return true;
}

bool GetGlobalCoordSysListCommand::Execute() {
  result_->reset();
  std::vector<boost::shared_ptr<MS::GeneralCoordinateSystem>> systems;
  if (Maps().ReadGlobalCoordSysList(&systems)) {
    auto records = boost::make_shared<std::vector<CoordSysObject>>();
    for (const auto& system : systems) {
      records->emplace_back();
      if (system) CopyFromDomain(system, records->back());
    }
    *result_ = records;
  }
  return true;
}

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
