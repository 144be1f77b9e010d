#include "Platform/kp4_wince/CommandSurveyMapStore.h"

#include <utility>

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

bool CommandSurveyMapStore::AddShape(MapsDb::MapsDbShapeRecord& shape) {
  const auto factory = MapAccess::GetMapCommandFactory();
  boost::uuids::uuid id{};
  if (!factory || !Run(factory->GetShapeCommands()->AddShape_CurMap(ToCommandShape(shape, true), &id))) return false;
  shape.SetID(MapsDb::Guid::FromUuid(id));
  Publish({shape.ID(), shape.Type(), shape.ID(), false});
  return true;
}

bool CommandSurveyMapStore::LinkPointToPolyShape(const MapsDb::Guid& point, const MapsDb::Guid& polyShape) {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || polyShape.IsNil()) return false;
  MA::IShapeCommands* shapes = factory->GetShapeCommands();
  boost::shared_ptr<MA::ShapeObject> owner;
  if (!Run(shapes->ReadShape(polyShape.ToUuid(), &owner, false, false, false)) || !owner) return false;
  if (!Run(shapes->LinkPointToTheEndOfPolyShape_CurMap(point.ToUuid(), polyShape.ToUuid()))) return false;
  // Neither road's link event names the polyline or parcel by its type.
  SURVEY::MapDatabaseEvent event{point, owner->OType.Value, polyShape, false};
  event.linked = true;
  Publish(event);
  return true;
}

// With coordinates every part (a re-measure, a stake survey, a header, a name, a count); without
// them the members alone, which the length and area refresh measures.
bool CommandSurveyMapStore::ReadShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id,
                                      bool withCoordinates) {
  return Read(shape, id, withCoordinates, true, withCoordinates);
}

bool CommandSurveyMapStore::ReadShapeFields(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id) {
  return Read(shape, id, false, false, false);
}

bool CommandSurveyMapStore::Read(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id, bool withCoordinates,
                                 bool withComponents, bool withCodeAttributes) {
  const auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<MA::ShapeObject> read;
  if (!factory || !Run(factory->GetShapeCommands()->ReadShape(id.ToUuid(), &read, withCoordinates, withComponents,
                                                              withCodeAttributes)) ||
      !read)
    return false;
  AssignAll(*read, true, true);
  MapsDb::MapsDbShapeRecord record;
  MA::SqlStore::ObjectToRecord(*read, record);
  shape = record;
  return true;
}

// With coordinates every part is written; without them (a length or area) none of them.
bool CommandSurveyMapStore::UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || !Run(factory->GetShapeCommands()->UpdateShape(ToCommandShape(shape, withCoordinates),
                                                                withCoordinates, withCoordinates, withCoordinates)))
    return false;
  // The SQL store's update reports the shape once for each polyline and parcel it is a vertex of,
  // each named with its type, and those events reach the survey manager through the context; the
  // domain model's names none, so this store names them.
  if (!factory->IsOldUormUsed()) PublishChange(shape.ID());
  return true;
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
  PublishChange(row.geomObjId);
  return true;
}

bool CommandSurveyMapStore::UpdateCoordinate(MapsDb::MapsDbCoordRecord& row) {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || row.ID().IsNil()) return false;
  DateUntimed(row);
  MA::CoordObject object;
  MA::SqlStore::RecordToObject(row, object);
  AssignAll(object);
  return Run(factory->GetCoordCommands()->UpdateCoord_CurMap(&object));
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

void CommandSurveyMapStore::SetEventHandler(std::function<void(const SURVEY::MapDatabaseEvent&)> handler) {
  std::lock_guard<std::mutex> hold(lock_);
  handler_ = std::move(handler);
}

void CommandSurveyMapStore::PublishChange(const MapsDb::Guid& shapeId) {
  const auto factory = MapAccess::GetMapCommandFactory();
  std::vector<boost::uuids::uuid> sets;
  bool reported = false;
  if (factory && Run(factory->GetShapeCommands()->ReadParentShapeIDs(shapeId.ToUuid(), &sets))) {
    for (const boost::uuids::uuid& set : sets) {
      boost::shared_ptr<MA::ShapeObject> owner;
      if (!Run(factory->GetShapeCommands()->ReadShape(set, &owner, false, false, false)) || !owner) continue;
      Publish({shapeId, owner->OType.Value, MapsDb::Guid::FromUuid(set), true});
      reported = true;
    }
  }
  if (!reported) Publish({shapeId, 0, MapsDb::Guid{}, true});
}

// Called outside the lock, so the handler may write to the store again.
void CommandSurveyMapStore::Publish(const SURVEY::MapDatabaseEvent& event) {
  std::function<void(const SURVEY::MapDatabaseEvent&)> handler;
  {
    std::lock_guard<std::mutex> hold(lock_);
    handler = handler_;
  }
  if (handler) handler(event);
}

}  // namespace AppStartup
