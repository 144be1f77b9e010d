/*
 * Runs the coordinate and coordinate system commands against the SQL store. Most fetch the store
 * manager, convert between domain objects and store records, and call the store. The commands that
 * change data add their database event only after the store call has succeeded, so listeners hear
 * of no failed change. The reading commands and the initialising one add no event.
 */
#include "MapAccess/SqlStore/CoordCommands.h"

#include <stdexcept>

#include <boost/make_shared.hpp>

#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapAccess/SqlStore/ShapeConversions.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

namespace {

// The open check comes first, so a closed map gives NotOpen instead of reaching the query. The
// statement is local and ends with the call; the record holds the result.
int ReadCoordinate(MapsDb::MapDb& map, MapsDb::MapsDbCoordRecord& record, const MapsDb::Guid& id) {
  if (!map.IsOpen()) return MapsDb::Result::NotOpen;
  MapsDb::Statement statement;
  return map.OpenCoordinates(record, &statement, id, false);
}

}  // namespace

bool AddCoordCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store || coord_ == nullptr) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbCoordRecord record;
  if (map == nullptr) return false;
  ObjectToRecord(*coord_, record);
  // A coordinate must belong to a geometry object, so one with a nil owner is refused before
  // anything is written.
  if (record.geomObjId.IsNil()) return false;
  if (map->InsertCoordinate(record, nullptr, false) != MapsDb::Result::Ok) return false;
  static_cast<DatabaseEvent*>(AddEvent(ObjectAdded))
      ->SetObjectType(_DB_Specs_::e_Coordinate)
      .SetParent(_DB_Specs_::e_Trajectory, FromStore(record.geomObjId))
      .AddObjectID(FromStore(record.ID()));
  // The event takes its identifiers from the record, not from the caller's object, so they are the
  // ones handed to the store.
  return true;
}

bool UpdateCoordCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store || coord_ == nullptr) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbCoordRecord record;
  // The stored record is read first and the object is then converted onto it. An unknown
  // identifier therefore ends the update here instead of inserting a new coordinate.
  if (map == nullptr || ReadCoordinate(*map, record, StoreKey(coord_->ID.Value)) != MapsDb::Result::Ok) return false;
  ObjectToRecord(*coord_, record);
  // The same store call as in the add command, with its last argument true instead of false.
  if (map->InsertCoordinate(record, nullptr, true) != MapsDb::Result::Ok) return false;
  static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))
      ->SetObjectType(_DB_Specs_::e_Coordinate)
      .SetParent(_DB_Specs_::e_GeometryObject, FromStore(record.geomObjId))
      .AddObjectID(coord_->ID.Value);
  return true;
}

// Works without a store: a fresh record gets an identifier, a name and the current time, and is
// copied into the caller's object. Nothing is written to the map.
bool InitCoordCommand::Execute() {
  if (coord_ == nullptr) return false;
  MapsDb::MapsDbCoordRecord record;
  record.NewID();
  record.NewName();
  record.SetTimeNow();
  RecordToObject(record, *coord_);
  return true;
}

bool ReadCoordByIdCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapsDbCoordRecord record;
  // The holder keeps what it held: the context turns the throw into a failed run.
  if (ReadCoordinate(store->CurrentMap(), record, StoreKey(id_)) != MapsDb::Result::Ok) {
    throw std::runtime_error("Can't read coords");
  }
  auto coord = boost::make_shared<CoordObject>();
  *out_ = coord;
  RecordToObject(record, *coord);
  return true;
}

bool AddCoordSysCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store || !record_) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  if (map == nullptr) return false;
  MapsDb::MapsDbCoordSysRecord record;
  ObjectToRecord(*record_, record);
  if (map->AddCoordSysNotify(record, false) != MapsDb::Result::Ok) return false;
  // Set only once the store has accepted the system; after a failure the caller's variable keeps
  // its old value.
  if (newId_ != nullptr) *newId_ = FromStore(record.ID());
  static_cast<DatabaseEvent*>(AddEvent(ObjectAdded))
      ->SetObjectType(_DB_Specs_::e_CoordSys)
      .SetParent(_DB_Specs_::e_Map, FromStore(map->MapId()))
      .AddObjectID(FromStore(record.ID()));
  return true;
}

bool DeleteCoordSysCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::CoordSysFilter filter;
  filter.sys = sys_;
  filter.zone = zone_;
  filter.vsys = vsys_;
  filter.vzone = vzone_;
  std::vector<MapsDb::MapsDbRecord> systems;
  const int listed = store->General().GetCoordSysList(systems, filter);
  // NotFound means that no system matches the filter. The loop then has nothing to do, and the
  // command still succeeds and adds its event.
  if (listed != MapsDb::Result::Ok && listed != MapsDb::Result::NotFound) return false;
  for (const MapsDb::MapsDbRecord& system : systems) {
    // The first failure ends the command without an event, although systems earlier in the list
    // have already been deleted.
    if (store->DeleteCoordSysEverywhere(system.ID()) != MapsDb::Result::Ok) return false;
  }
  // One event stands for the whole run and carries no identifiers, so a listener cannot tell from
  // it which systems went.
  static_cast<DatabaseEvent*>(AddEvent(ObjectDeleted))->SetObjectType(_DB_Specs_::e_CoordSys);
  return true;
}

bool SetMapCoordSysCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  // The map must be open and must accept the identifier; only then does the event name the map as
  // the parent.
  if (map == nullptr || map->SetMapCoordSys(StoreKey(id_)) != MapsDb::Result::Ok) return false;
  static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))->SetObjectType(_DB_Specs_::e_CoordSys).SetParent(_DB_Specs_::e_Map, FromStore(map->MapId()));
  return true;
}

bool GetCoordSysIDCommand_CurMap::Execute() {
  if (out_ == nullptr) return false;
  auto store = GetMapsDbManager();
  if (!store) return false;
  // What the store keeps in memory, without a read.
  *out_ = FromStore(store->CurrentMap().CoordSysID());
  return true;
}

bool GetGlobalCoordSysListCommand::Execute() {
  // The holder is emptied first, so it stays empty if the store is missing or the listing fails.
  // An empty listing gives an empty list instead.
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  std::vector<MapsDb::MapsDbRecord> systems;
  const int listed = store->General().GetCoordSysList(systems, MapsDb::CoordSysFilter{});
  if (listed != MapsDb::Result::Ok && listed != MapsDb::Result::NotFound) return false;
  // Sized in advance, so entry i belongs to listed system i.
  auto list = boost::make_shared<std::vector<CoordSysObject>>(systems.size());
  *out_ = list;
  MapsDb::MapsDbCoordSysRecord record;
  for (std::size_t i = 0; i < systems.size(); ++i) {
    // A system whose full record cannot be read leaves a default object in its place: if the
    // second of three fails, the list still has three entries and entry 1 is default.
    if (store->General().GetCoordSys(record, systems[i].ID()) == MapsDb::Result::Ok) RecordToObject(record, (*list)[i]);
  }
  return true;
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
