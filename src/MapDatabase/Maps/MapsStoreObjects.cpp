// Objects of any map: found through the general index, served by the map that holds them.
#include <algorithm>
#include <map>

#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ObjectTypeFlags.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {
namespace {

// Routes work on an object to the map that owns it. The general index turns an object ID into a
// MapBrief; if that map is current its open store is used, otherwise a temporary MapDb is opened
// by name and closed before returning. Operations that concern many maps walk the map rows with a
// cursor and handle one store at a time. Lists come from the index or from the maps themselves,
// depending on the filter.
constexpr int kMapTypeOne = 1;

// Names compare unit by unit, a shorter name before its longer continuation.
struct NameOrder {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
      // wchar_t is signed on some platforms, so the cast gives the same order everywhere. There is
      // no case folding: "B" (66) comes before "a" (97).
      return static_cast<std::uint32_t>(x) < static_cast<std::uint32_t>(y);
    });
  }
};

}  // namespace

// brief is an output too: it is filled from the index even when opening the map or reading the
// shape then fails.
int MapsStore::ReadShapeInOwningMap(MapsDbShapeRecord& shape, MapBrief& brief, const Guid& objectId) {
  int rc = general_.GetMapOfObject(brief, objectId);
  if (rc != Result::Ok) return rc;
  if (HoldsMap(*current_, brief.id)) return current_->GetShape(shape, objectId, true, true, true, true);
  // Another map, or no map at all: read it in a store of its own, so that a read never changes
  // which map is current.
  MapDb temporary;
  rc = OpenMap(brief.name, &temporary);
  if (rc == Result::Ok) rc = temporary.GetShape(shape, objectId, true, true, true, true);
  if (temporary.IsOpen()) temporary.Close();
  return rc;
}

// Takes the same route as ReadShapeInOwningMap. An object without an index entry is not searched
// for map by map, as DeleteShapeInOwningMap does.
int MapsStore::ReadResourceInOwningMap(MapsDbResourceRecord& resource, MapBrief& brief,
                                       const Guid& objectId) {
  int rc = general_.GetMapOfObject(brief, objectId);
  if (rc != Result::Ok) return rc;
  if (HoldsMap(*current_, brief.id)) return current_->GetResource(resource, objectId);
  MapDb temporary;
  rc = OpenMap(brief.name, &temporary);
  if (rc == Result::Ok) rc = temporary.GetResource(resource, objectId);
  if (temporary.IsOpen()) temporary.Close();
  return rc;
}

// A nil mapId means the owner is looked up by the shape's ID; a given mapId is taken as it is,
// without asking the index.
int MapsStore::UpdateShapeInOwningMap(MapsDbShapeRecord& shape, const Guid& mapId) {
  MapBrief brief;
  if (mapId.IsNil()) {
    const int rc = general_.GetMapOfObject(brief, shape.ID());
    if (rc != Result::Ok) return rc;
  } else {
    brief.id = mapId;
    MapRow row;
    // A given map is looked up by its ID, so that it can be opened by name.
    if (!HoldsMap(*current_, mapId) && general_.ReadMapByID(row, mapId) == Result::Ok) brief.name = row.name;
  }
  if (brief.id.IsNil()) return Result::SqliteFailed;
  if (HoldsMap(*current_, brief.id)) return current_->UpdateShape(shape, true, true, true, true, true);
  MapDb temporary;
  // If the lookup by ID failed, brief.name is still empty and OpenMap returns BadArgument.
  int rc = OpenMap(brief.name, &temporary);
  if (rc == Result::Ok) {
    rc = temporary.IsOpen() ? temporary.UpdateShape(shape, true, true, true, true, true)
                            : Result::SqliteFailed;
  }
  if (temporary.IsOpen()) temporary.Close();
  return rc;
}

int MapsStore::DeleteShapeInOwningMap(const Guid& objectId) {
  MapsDbRecord indexed;
  MapBrief brief;
  int rc = general_.ReadObjectIndex(indexed, objectId);
  if (rc == Result::Ok) rc = general_.GetMapOfObject(brief, objectId);
  // NotFound is not an error here: it selects the search through the maps below, with
  // ObjectType::None as the type. Other failures stop before anything is deleted.
  if (rc != Result::Ok && rc != Result::NotFound) return rc;
  const bool mapKnown = rc == Result::Ok;
  const int type = mapKnown ? indexed.Type() : ObjectType::None;

  int deleted = Result::NotFound;
  if (mapKnown) {
    if (HoldsMap(*current_, brief.id)) {
      deleted = current_->DeleteObject(objectId, type, true);
    } else {
      MapDb temporary;
      rc = OpenMap(brief.name, &temporary);
      // Returning here keeps the index row, since the object may still be in the map that would
      // not open.
      if (rc != Result::Ok) return rc;
      deleted = temporary.DeleteObject(objectId, type, true);
      temporary.Close();
    }
  } else {
    if (current_->IsOpen()) deleted = current_->DeleteObject(objectId, type, true);
    if (deleted != Result::Ok) {
      CursorHolder cursor;
      MapRow row;
      int next = general_.FirstMap(cursor, row, kMapTypeOne);
      while (next == Result::Ok && deleted != Result::Ok) {
        // The current map was already tried above, so the walk passes over it. It ends at the
        // first map that deletes the object.
        if (!HoldsMap(*current_, row.id)) {
          MapDb temporary;
          if (OpenMap(row.name, &temporary) == Result::Ok && temporary.IsOpen()) {
            deleted = temporary.DeleteObject(objectId, type, true);
          }
          if (temporary.IsOpen()) temporary.Close();
        }
        next = general_.NextMap(cursor.get(), row);
      }
    }
  }
  // An object that is still somewhere keeps its index row, or it could never be found again; one
  // found nowhere loses it.
  if (deleted != Result::Ok && deleted != Result::NotFound) return deleted;
  return general_.DeleteObjectIndex(objectId, Guid{});
}

// ids should come in empty: it is not cleared here, and the walk stops after the first map that
// leaves it non-empty.
int MapsStore::ReadParentShapeIDs(std::vector<Guid>& ids, const Guid& objectId) {
  if (objectId.IsNil()) return Result::BadArgument;
  int firstFailure = Result::Ok;
  CursorHolder cursor;
  MapRow row;
  int next = general_.FirstMap(cursor, row, 0);
  while (next == Result::Ok) {
    MapDb temporary;
    MapDb* store = nullptr;
    int rc = StoreOfMap(row, temporary, store, Result::NoConnection);
    if (rc == Result::Ok) rc = store->GetSetsOfObject(ids, objectId);
    if (temporary.IsOpen()) temporary.Close();
    if (rc != Result::Ok && firstFailure == Result::Ok) firstFailure = rc;
    if (!ids.empty()) break;
    next = general_.NextMap(cursor.get(), row);
  }
  // A failure in an earlier map is returned even if a later one supplied IDs, so ids can be filled
  // although the code is not Ok.
  if (firstFailure != Result::Ok) return firstFailure;
  return next == Result::Ok || next == Result::NotFound ? Result::Ok : next;
}

// The general definition goes last. The first map that fails ends the walk, so the definition
// stays while some map may still use it; maps already handled are not restored.
int MapsStore::DeleteCoordSysEverywhere(const Guid& id) {
  CursorHolder cursor;
  MapRow row;
  int next = general_.FirstMap(cursor, row, 0);
  while (next == Result::Ok) {
    MapDb temporary;
    MapDb* store = nullptr;
    int rc = StoreOfMap(row, temporary, store, Result::SqliteFailed);
    if (rc == Result::Ok) rc = store->DeleteCoordSys(id);
    if (temporary.IsOpen()) temporary.Close();
    if (rc != Result::Ok) return rc;
    next = general_.NextMap(cursor.get(), row);
  }
  return general_.DeleteCoordSys(id);
}

int MapsStore::DeleteObjectsInAllMaps(const std::vector<int>& types, bool useTransaction) {
  if (types.empty()) return Result::BadArgument;
  int firstFailure = Result::Ok;
  CursorHolder cursor;
  MapRow row;
  int next = general_.FirstMap(cursor, row, 0);
  while (next == Result::Ok) {
    MapDb temporary;
    MapDb* store = nullptr;
    int rc = StoreOfMap(row, temporary, store, Result::NoConnection);
    if (rc == Result::Ok) {
      // Each map gets its own write scope on general_, committed only after its store has deleted.
      // Maps already done therefore stay done when a later one fails, and the walk goes on.
      SqlDb::WriteScope scope(general_, useTransaction);
      rc = scope.Started();
      if (rc == Result::Ok) rc = store->DeleteObjectsOfTypes(&types, nullptr, useTransaction);
      if (rc == Result::Ok) rc = scope.Commit();
    }
    if (temporary.IsOpen()) temporary.Close();
    if (rc != Result::Ok && firstFailure == Result::Ok) firstFailure = rc;
    next = general_.NextMap(cursor.get(), row);
  }
  if (firstFailure != Result::Ok) return firstFailure;
  return next == Result::NotFound ? Result::Ok : next;
}

int MapsStore::ReadObjectList(int type, std::vector<MapsDbRecord>& list, const SortOrder& order,
                              bool fromCurrentMap) {
  if (fromCurrentMap) return current_->GetObjectList(type, list, nullptr, {}, order);
  return general_.ReadObjectIndexOfType(type, list, order);
}

int MapsStore::ReadObjectsAcrossMaps(ShapeListFilter& filter, std::vector<MapsDbRecord>& list) {
  std::string text;
  const bool whole =
      IsIndexedShapeType(filter.typeCode) && filter.BuildText(text) == Result::Ok && !text.empty();
  // Without a usable text query only the type, the sort key and the layer switch are honoured; the
  // filter's other conditions are not applied to the list.
  if (!whole) {
    SortOrder order;
    SetSortCode(order, 0, filter.sortKey, -1);
    if (filter.layerFilterOn) return current_->GetObjectList(filter.typeCode, list, nullptr, {}, order);
    return general_.ReadObjectIndexOfType(filter.typeCode, list, order);
  }
  if (filter.layerFilterOn) return current_->GetShapeList(filter, list);

  std::vector<std::wstring> names;
  const int rc = general_.ReadMapNamesOfObjectType(names, filter.typeCode);
  if (rc != Result::Ok) return rc;
  std::multimap<std::wstring, MapsDbRecord, NameOrder> byName;
  std::multimap<double, MapsDbRecord> byTime;
  for (const std::wstring& name : names) {
    MapDb temporary;
    MapDb* store = current_.get();
    if (!(current_->IsOpen() && current_->Name() == name)) {
      store = &temporary;
      // A map that cannot be opened is left out of the result without an error.
      if (OpenMap(name, &temporary) != Result::Ok || !temporary.IsOpen()) continue;
    }
    store->GetShapeList(filter, list);
    if (temporary.IsOpen()) temporary.Close();
    // With a single map there is nothing to merge, so its list is returned as the store gave it.
    if (names.size() == 1) return Result::Ok;
    // Records from several maps are merged by key: "Beta" from the first map and "Alpha" from the
    // second come out as Alpha, Beta. Multimaps keep records whose names or times are equal.
    // Clearing list after each transfer keeps a record from being taken twice.
    if (filter.sortKey == SortColumn::Name) {
      for (const MapsDbRecord& r : list) byName.emplace(r.Name(), r);
      list.clear();
    } else if (filter.sortKey == SortColumn::CTime) {
      for (const MapsDbRecord& r : list) byTime.emplace(r.CTime(), r);
      list.clear();
    }
  }
  // An empty list means the records were moved into a multimap. Only one of the two can hold
  // entries, because the sort key is the same for all maps.
  if (list.empty()) {
    for (const auto& entry : byName) list.push_back(entry.second);
    for (const auto& entry : byTime) list.push_back(entry.second);
  }
  return Result::Ok;
}

}  // namespace MapsDb
