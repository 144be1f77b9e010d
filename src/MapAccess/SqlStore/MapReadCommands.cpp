/*
 * Looks up maps and returns them as MapObject values. The current map is described from its open
 * store, while the other lookups query the general database and therefore work without opening any
 * map. The rows come in a full and a brief form, and RecordToObject has to accept both.
 */
#include "MapAccess/SqlStore/MapReadCommands.h"

#include <boost/make_shared.hpp>

#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

namespace {

constexpr int kOrdinaryMaps = 1;

// One template serves MapRow and MapBrief; the row type selects the matching RecordToObject. Order
// and duplicates are kept.
template <class Row>
boost::shared_ptr<std::vector<MapObject>> ToMapList(const std::vector<Row>& rows) {
  auto list = boost::make_shared<std::vector<MapObject>>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) RecordToObject(rows[i], (*list)[i]);
  return list;
}

}  // namespace

bool ReadCurMapCommand::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  auto map = boost::make_shared<MapObject>();
  CurrentMapToObject(store->CurrentMap(), *map);
  *out_ = map;
  return true;
}

bool ReadMapCommand_byName::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store || name_.empty()) return false;
  MapsDb::MapRow row;
  if (store->General().ReadMapByName(row, name_) != MapsDb::Result::Ok) return false;
  auto map = boost::make_shared<MapObject>();
  RecordToObject(row, *map);
  *out_ = map;
  return true;
}

bool ReadMapCommand_byObjID::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapBrief brief;
  // A successful query can still carry a nil map identifier, which is treated as not found.
  if (store->General().GetMapOfObject(brief, StoreKey(objectId_)) != MapsDb::Result::Ok || brief.id.IsNil()) {
    return false;
  }
  auto map = boost::make_shared<MapObject>();
  RecordToObject(brief, *map);
  *out_ = map;
  return true;
}

bool ReadMapsCommandX::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  std::vector<MapsDb::MapRow> rows;
  // A read that fails part-way still lists the maps read before it.
  store->General().ReadMapList(rows, kOrdinaryMaps);
  *out_ = ToMapList(rows);
  return true;
}

bool ReadModifiedMapsCommand::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  std::vector<MapsDb::MapBrief> rows;
  // Rows are passed on without merging: three objects of one map in the period give three entries
  // for that map.
  if (store->General().ReadMapsOfObjectsInTimeRange(rows, from_, to_) != MapsDb::Result::Ok) return false;
  *out_ = ToMapList(rows);
  return true;
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
