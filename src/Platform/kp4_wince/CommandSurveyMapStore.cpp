#include "Platform/kp4_wince/CommandSurveyMapStore.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/uuid.hpp>

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapAccess/SqlStore/ShapeConversions.h"

namespace AppStartup {
namespace {

namespace MA = _MapAnticorruptionLayer_;

// The conversions between the survey's records and the commands' records write only Assigned
// fields and read only what a command Loaded; these turn one into the other. A nil identifier
// stays unset, so that the command gives the new row its own identifier and owner.
template <class T>
void Assign(MA::DBRecord<T>& field) {
  if (field.State == MA::Loaded) field.State = MA::Assigned;
}
void Assign(MA::ObjectID& field) {
  if (field.State == MA::Loaded && !field.Value.is_nil()) field.State = MA::Assigned;
}
void AssignObject(MA::Object& o) {
  Assign(o.ID);
  Assign(o.Name);
  Assign(o.CTime);
  Assign(o.OType);
}
void AssignAll(MA::CoordObject& c) {
  AssignObject(c);
  for (auto* f : {&c.R1, &c.R2, &c.R3, &c.HDOP, &c.VDOP, &c.TDOP, &c.AntHeight, &c.HRMS, &c.VRMS}) Assign(*f);
  for (auto* f : {&c.GPSSats, &c.GLOSats, &c.Epochs}) Assign(*f);
  Assign(c.AntID);
  Assign(c.AntHeightMode);
  Assign(c.CoordSysID);
  Assign(c.GeomObjID);
  Assign(c.CoordsType);
  Assign(c.DataType);
  Assign(c.ErrorType);
  Assign(c.C);
}
void AssignAll(MA::PolyShapeComponentObject& p) {
  AssignObject(p);
  Assign(p.ObjNum);
}
// The member list is left as loaded unless asked for: the survey never changes a shape's members,
// and a list written back could drop a vertex linked since the read.
void AssignAll(MA::ShapeObject& s, bool withCoordinates, bool withComponents) {
  AssignObject(s);
  Assign(s.Layer);
  Assign(s.Length);
  Assign(s.Area);
  for (auto* f : {&s.CodeComment, &s.CodeName, &s.CodeDescription, &s.CodeCategory}) Assign(*f);
  Assign(s.CodeID);
  Assign(s.Sign);
  Assign(s.InfoNames);
  Assign(s.InfoValues);
  for (MA::CoordObject& c : s.Coords.Value) AssignAll(c);
  if (withCoordinates) Assign(s.Coords);
  for (MA::PolyShapeComponentObject& p : s.Components.Value) AssignAll(p);
  if (withComponents) Assign(s.Components);
}
void AssignAll(MA::LayerObject& l) {
  AssignObject(l);
  Assign(l.CoordSysID);
  Assign(l.StyleID);
  Assign(l.MapID);
  Assign(l.LayerNum);
  Assign(l.LayerType);
  Assign(l.State);
}

// A row without a time of its own is dated as it is written, as the maps store dates it.
void DateUntimed(MapsDb::MapsDbCoordRecord& row) {
  if (row.CTime() == 0.0) row.SetTimeNow();
}

boost::shared_ptr<MA::ShapeObject> ToCommandShape(MapsDb::MapsDbShapeRecord shape, bool withCoordinates) {
  for (MapsDb::MapsDbCoordRecord& row : shape.coordinates) DateUntimed(row);
  auto object = boost::make_shared<MA::ShapeObject>();
  MA::SqlStore::RecordToObject(shape, *object);
  AssignAll(*object, withCoordinates, false);
  return object;
}

bool Run(const MA::MapCommandPtr& command) { return command && MapAccess::ExecuteMapCommand(command); }

}  // namespace

bool CommandSurveyMapStore::AddShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& parent) {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  MA::IShapeCommands* shapes = factory->GetShapeCommands();
  boost::uuids::uuid id{};
  if (!Run(shapes->AddShape_CurMap(ToCommandShape(shape, true), &id))) return false;
  shape.SetID(MapsDb::Guid::FromUuid(id));
  if (parent.IsNil()) return true;
  if (Run(shapes->LinkPointToTheEndOfPolyShape_CurMap(id, parent.ToUuid()))) return true;
  Run(shapes->DeleteShape(id));
  return false;
}

bool CommandSurveyMapStore::ReadShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id,
                                      bool withCoordinates) {
  const auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<MA::ShapeObject> read;
  if (!factory || !Run(factory->GetShapeCommands()->ReadShape(id.ToUuid(), &read, withCoordinates, true, true)) ||
      !read)
    return false;
  AssignAll(*read, true, true);
  MapsDb::MapsDbShapeRecord record;
  if (!MA::SqlStore::ObjectToRecord(*read, record)) return false;
  shape = record;
  return true;
}

bool CommandSurveyMapStore::UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) {
  const auto factory = MapAccess::GetMapCommandFactory();
  return factory &&
         Run(factory->GetShapeCommands()->UpdateShape(ToCommandShape(shape, withCoordinates), withCoordinates,
                                                      withCoordinates, true));
}

bool CommandSurveyMapStore::AddCoordinate(MapsDb::MapsDbCoordRecord& row) {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  MA::ICoordCommands* coords = factory->GetCoordCommands();
  MA::CoordObject object;
  Run(coords->InitCoord(&object));
  DateUntimed(row);
  MA::SqlStore::RecordToObject(row, object);
  AssignAll(object);
  if (!Run(coords->AddCoord_CurMap(&object))) return false;
  if (object.ID.State != MA::Empty && !object.ID.Value.is_nil()) row.SetID(MapsDb::Guid::FromUuid(object.ID.Value));
  return true;
}

bool CommandSurveyMapStore::ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>& layers) {
  const auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<MA::LayerObject>> read;
  if (!factory || !Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&read)) || !read) return false;
  layers.clear();
  for (MA::LayerObject& layer : *read) {
    AssignAll(layer);
    MapsDb::MapsDbLayerRecord record;
    MA::SqlStore::ObjectToRecord(layer, record);
    layers.push_back(record);
  }
  return true;
}

bool CommandSurveyMapStore::PointNameExists(const std::wstring& name) {
  const auto factory = MapAccess::GetMapCommandFactory();
  bool exists = false;
  return factory && Run(factory->GetShapeCommands()->IsPointNameAlreadyExist_CurMap(name, &exists)) && exists;
}

void CommandSurveyMapStore::QueuePendingResource(const std::wstring& path, int type, int place) {
  if (const auto factory = MapAccess::GetMapCommandFactory())
    Run(factory->GetResourceCommands()->AddPendingResource(path, type, place));
}

void CommandSurveyMapStore::AttachPendingResources(const MapsDb::Guid& objectId) {
  // The queue stays: the actions empty it themselves when a measurement starts.
  if (const auto factory = MapAccess::GetMapCommandFactory())
    Run(factory->GetResourceCommands()->AttachPendingResources(objectId.ToGUID(), false));
}

void CommandSurveyMapStore::ClearPendingResources() {
  if (const auto factory = MapAccess::GetMapCommandFactory()) Run(factory->GetResourceCommands()->ClearPendingResources());
}

bool CommandSurveyMapStore::RemovePendingResource(const std::wstring& path) {
  return queue_ != nullptr && queue_->RemovePendingResource(path);
}

void CommandSurveyMapStore::SetEventHandler(std::function<void(const SURVEY::MapDatabaseEvent&)>) {}

}  // namespace AppStartup
