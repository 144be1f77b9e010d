/*
 * Stores and reads survey objects in the maps store's current map, with one recursive lock around
 * each piece of map work. The current map is asked for anew under that lock in each call, so no
 * map reference is kept between calls. Writes that report themselves build their events from what
 * the map accepted, leave the locked block and only then go to Publish, which hands them to the
 * handler on the writing thread. A refused map call returns false before any event is sent.
 */
#include "Survey/SurveyMapStore.h"

#include <vector>

#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Text/TextConversion.h"

namespace SURVEY {

bool MapDbSurveyStore::AddShape(MapsDb::MapsDbShapeRecord& shape) {
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (maps_.CurrentMap().AddShape(shape, MapsDb::Guid{}, 0, -1, true) != MapsDb::Result::Ok) return false;
  }
  // The id is read after the add, because a shape that came in with a nil id has its new one only
  // now. An added shape names itself as its related object.
  Publish({shape.ID(), shape.Type(), shape.ID(), false});
  return true;
}

bool MapDbSurveyStore::LinkPointToPolyShape(const MapsDb::Guid& point, const MapsDb::Guid& polyShape) {
  int polyShapeType = 0;
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    MapsDb::MapDb& map = maps_.CurrentMap();
    MapsDb::MapsDbShapeRecord owner;
    MapsDb::MapsDbShapeRecord member;
    // Both reads must succeed before anything is linked: they show that the two objects exist and
    // supply the types that the link and the event carry.
    if (polyShape.IsNil() || map.GetShape(owner, polyShape, false, false, false, false) != MapsDb::Result::Ok ||
        map.GetShape(member, point, false, false, false, false) != MapsDb::Result::Ok)
      return false;
    polyShapeType = owner.Type();
    MapsDb::ObjectSetLink link;
    link.objId = point;
    link.objOType = member.Type();
    if (map.AddSetMember(polyShape, polyShapeType, link, true) != MapsDb::Result::Ok) return false;
  }
  // For a point linked to a polyline this gives relatedType 5 with changed false and linked true.
  MapDatabaseEvent event{point, polyShapeType, polyShape, false};
  event.linked = true;
  Publish(event);
  return true;
}

bool MapDbSurveyStore::ReadShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id, bool withCoordinates) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return maps_.CurrentMap().GetShape(shape, id, withCoordinates, true, false, true) == MapsDb::Result::Ok;
}

// Call it with the lock held and with the map just written. The result is never empty: a vertex of
// one polyline and one polygon gives two events (types 5 and 6), a lone point one event with type
// 0 and a nil related id. A failed set lookup ends in that single event too, and an owner that
// can't be read is skipped.
std::vector<MapDatabaseEvent> MapDbSurveyStore::ChangeEvents(MapsDb::MapDb& map, const MapsDb::Guid& shapeId) {
  std::vector<MapDatabaseEvent> events;
  // A re-measured or staked vertex changes the polylines and polygons it belongs to.
  std::vector<MapsDb::Guid> sets;
  if (map.GetSetsOfObject(sets, shapeId) == MapsDb::Result::Ok) {
    for (const MapsDb::Guid& set : sets) {
      MapsDb::MapsDbShapeRecord owner;
      if (map.GetShape(owner, set, false, false, false, false) == MapsDb::Result::Ok)
        events.push_back({shapeId, owner.Type(), set, true});
    }
  }
  if (events.empty()) events.push_back({shapeId, 0, MapsDb::Guid{}, true});
  return events;
}

bool MapDbSurveyStore::UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) {
  std::vector<MapDatabaseEvent> events;
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    MapsDb::MapDb& map = maps_.CurrentMap();
    if (map.UpdateShape(shape, withCoordinates, false, false, false, true) != MapsDb::Result::Ok) return false;
    // Collected under the same lock as the write, so no other call on this store can change the
    // memberships in between.
    events = ChangeEvents(map, shape.ID());
  }
  for (const MapDatabaseEvent& event : events) Publish(event);
  return true;
}

bool MapDbSurveyStore::AddCoordinate(MapsDb::MapsDbCoordRecord& row) {
  std::vector<MapDatabaseEvent> events;
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    MapsDb::MapDb& map = maps_.CurrentMap();
    // The map call takes a list, so the row travels as a list of one. It is copied back only on
    // success; after a failure the caller's row is as it was.
    std::vector<MapsDb::MapsDbCoordRecord> rows{row};
    if (map.AddCoordinates(rows, row.geomObjId, true) != MapsDb::Result::Ok) return false;
    row = rows.front();
    events = ChangeEvents(map, row.geomObjId);
  }
  for (const MapDatabaseEvent& event : events) Publish(event);
  return true;
}

bool MapDbSurveyStore::UpdateCoordinate(MapsDb::MapsDbCoordRecord& row) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  MapsDb::MapDb& map = maps_.CurrentMap();
  if (row.ID().IsNil() || !map.IsOpen()) return false;
  {
    // Only a row that is there is written again: the insert would add a missing one.
    MapsDb::MapsDbCoordRecord stored;
    MapsDb::Statement statement;
    // The inner block destroys the statement before the row is written below.
    if (map.OpenCoordinates(stored, &statement, row.ID(), false) != MapsDb::Result::Ok) return false;
  }
  return map.InsertCoordinate(row, nullptr, true) == MapsDb::Result::Ok;
}

bool MapDbSurveyStore::ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>& layers) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return maps_.CurrentMap().GetLayers(layers, false) == MapsDb::Result::Ok;
}

bool MapDbSurveyStore::PointNameExists(const std::wstring& name) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  int count = 0;
  // Only points count, so a polyline of the same name does not matter. False means that no point
  // has the name or that the count failed.
  return maps_.CurrentMap().CountObjectsNamed(name, kPointObject, count) == MapsDb::Result::Ok && count > 0;
}

void MapDbSurveyStore::QueuePendingResource(const std::wstring& path, int type, int place) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  MapsDb::PendingFile file;
  file.path = path;
  file.kind = type;
  file.storePlace = place;
  maps_.AddPendingFile(file);
}

void MapDbSurveyStore::AttachPendingResources(const MapsDb::Guid& objectId) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  maps_.AttachPendingFiles(objectId, false);
}

void MapDbSurveyStore::ClearPendingResources() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  maps_.ClearPendingFiles();
}

bool MapDbSurveyStore::RemovePendingResource(const std::wstring& path) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  // The kept files are copies, so they outlive the clearing of the list and go back in their old
  // order. Every entry with exactly this path is dropped: of A, B, A, removing A leaves B. Equal
  // sizes mean nothing matched, and the list is then left alone.
  std::vector<MapsDb::PendingFile> kept;
  for (const MapsDb::PendingFile& file : maps_.PendingFiles()) {
    if (file.path != path) kept.push_back(file);
  }
  if (kept.size() == maps_.PendingFiles().size()) return false;
  maps_.ClearPendingFiles();
  for (const MapsDb::PendingFile& file : kept) maps_.AddPendingFile(file);
  return true;
}

void MapDbSurveyStore::SetEventHandler(std::function<void(const MapDatabaseEvent&)> handler) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  handler_ = std::move(handler);
}

bool MapDbSurveyStore::ReadCoordSysDescription(const GUID& id, CoordinateSystem& system) {
  MapsDb::MapsDbCoordSysRecord record;
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (maps_.CurrentMap().GetCoordSys(record, MapsDb::Guid::FromGUID(id)) != MapsDb::Result::Ok) return false;
  }
  // The map's kind (1 geodetic, 2 earth-centred, 3 grid, 4 local) by its type text.
  const char* typeText = MapsDb::CoordSysTypeName(record.CoordSysType());
  // A type without a name is parsed as "UNKNOWN" instead of passing a null pointer on. The lock is
  // already released here, since only the local record is used.
  const int type = ParseCoordinateSystemType(typeText != nullptr ? Util::Utf8ToWide(typeText) : L"UNKNOWN");
  return CoordinateSystemsManager::CreateTransformation(record.Transform(), type, record.Name(), id, system);
}

void MapDbSurveyStore::Publish(const MapDatabaseEvent& event) {
  std::function<void(const MapDatabaseEvent&)> handler;
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    // The handler is called on a copy, outside the lock, so it may take its time or call the store
    // again without blocking other threads. Two writing threads can therefore be inside it at
    // once, and a handler being replaced may still finish a call.
    handler = handler_;
  }
  if (handler) handler(event);
}

}  // namespace SURVEY
