/*
 * Fetches plain records from the map stores into local variables and turns them into new result
 * objects with RecordToObject. The caller's pointer is set only after the conversion, so a false
 * return leaves it empty. Layers, styles and coordinates come from the current map, coordinate
 * systems from the general database. Where another map is needed, it is opened through a local
 * handle and closed before the method returns.
 */
#include "MapAccess/SqlStore/LayerStyleReadCommands.h"

#include <boost/make_shared.hpp>

#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapAccess/SqlStore/ShapeConversions.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

namespace {

constexpr int kOrdinaryMaps = 1;

// The list is created at its full size so that each row is converted in place at its own index. No
// rows give an empty list, not an empty pointer.
boost::shared_ptr<std::vector<LayerObject>> ToLayerList(const std::vector<MapsDb::MapsDbLayerRecord>& rows) {
  auto list = boost::make_shared<std::vector<LayerObject>>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) RecordToObject(rows[i], (*list)[i]);
  return list;
}

}  // namespace

bool ReadLayerCommand::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  const MapsDb::Guid id = StoreKey(id_);
  if (!store || id.IsNil()) return false;
  MapsDb::MapsDbLayerRecord layer;
  bool found = store->CurrentMap().IsOpen() && store->CurrentMap().GetLayer(layer, id) == MapsDb::Result::Ok;
  if (!found) {
    // The search widens only when the current map is closed or lacks the layer. The result of the
    // listing is not checked, so the loop simply tries whatever maps were read.
    std::vector<MapsDb::MapRow> maps;
    store->General().ReadMapList(maps, kOrdinaryMaps);
    for (const MapsDb::MapRow& map : maps) {
      MapsDb::MapDb other;
      found = store->OpenMap(map.name, &other) == MapsDb::Result::Ok && other.GetLayer(layer, id) == MapsDb::Result::Ok;
      // The handle is closed on a hit as well as on a miss, before the loop can end. The layer is
      // already copied into the local record by then.
      if (other.IsOpen()) other.Close();
      if (found) break;
    }
  }
  if (!found) return false;
  auto object = boost::make_shared<LayerObject>();
  RecordToObject(layer, *object);
  *out_ = object;
  return true;
}

bool ReadLayerSetCommand_CurMap::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  std::vector<MapsDb::MapsDbLayerRecord> layers;
  if (store->CurrentMap().GetLayers(layers, true) != MapsDb::Result::Ok) return false;
  *out_ = ToLayerList(layers);
  return true;
}

bool ReadLayersSetByMapNameCommand::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapDb map;
  // Both the result code and the open state must be good. The handle is closed here if it is open,
  // because this early return skips the normal close further down.
  if (store->OpenMap(*name_, &map) != MapsDb::Result::Ok || !map.IsOpen()) {
    if (map.IsOpen()) map.Close();
    return false;
  }
  std::vector<MapsDb::MapsDbLayerRecord> layers;
  // A map without layers gives an empty list.
  map.GetLayers(layers, true);
  map.Close();
  *out_ = ToLayerList(layers);
  return true;
}

bool ReadMapStyleCommand_CurMap::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store || id_.is_nil()) return false;
  MapsDb::MapsDbStyleRecord style;
  if (!store->CurrentMap().IsOpen() || store->CurrentMap().GetStyle(style, StoreKey(id_)) != MapsDb::Result::Ok) {
    return false;
  }
  auto object = boost::make_shared<MapStyleObject>();
  RecordToObject(style, *object);
  *out_ = object;
  return true;
}

bool ReadCoordSysCommand_CurMap::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store || id_.is_nil()) return false;
  MapsDb::MapsDbCoordSysRecord system;
  // The current map plays no part here, so this works with no map open.
  if (store->General().GetCoordSys(system, StoreKey(id_)) != MapsDb::Result::Ok) return false;
  auto object = boost::make_shared<CoordSysObject>();
  RecordToObject(system, *object);
  *out_ = object;
  return true;
}

bool ReadCoordListCommand_CurMap::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  // Only the map is checked, not the shape identifier, because a nil shape is a valid request
  // here.
  if (!store || !store->CurrentMap().IsOpen()) return false;
  std::vector<MapsDb::MapsDbCoordRecord> rows;
  if (store->CurrentMap().GetCoordinatesOfShape(rows, StoreKey(shapeId_)) != MapsDb::Result::Ok) return false;
  auto list = boost::make_shared<std::vector<CoordObject>>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) RecordToObject(rows[i], (*list)[i]);
  *out_ = list;
  return true;
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
