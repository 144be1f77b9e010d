#include "Core/Maps/MapsStoreQueries.h"

#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace Core {

namespace {

constexpr int kPointCoordinateKind = 2;

bool Ok(int result) { return result == MapsDb::Result::Ok; }

LayerRecord FromLayer(const MapsDb::MapsDbLayerRecord& layer) {
  LayerRecord record;
  record.id = layer.ID().ToUuid();
  record.name = layer.Name();
  record.layerType = layer.LayerType();
  return record;
}

bool ReadLayersOf(MapsDb::MapDb& map, std::vector<LayerRecord>& layers) {
  std::vector<MapsDb::MapsDbLayerRecord> stored;
  if (!Ok(map.GetLayers(stored, false))) return false;
  layers.clear();
  for (const MapsDb::MapsDbLayerRecord& layer : stored) layers.push_back(FromLayer(layer));
  return true;
}

}  // namespace

bool MapsStoreQueries::ReadCurrentMap(MapRecord& map) {
  MapsDb::MapDb& current = store_.CurrentMap();
  if (!current.IsOpen()) return false;
  map.id = current.MapId().ToUuid();
  map.name = current.Name();
  return true;
}

bool MapsStoreQueries::ReadMapById(const boost::uuids::uuid& id, MapRecord& map) {
  MapsDb::MapDb& current = store_.CurrentMap();
  if (current.IsOpen() && current.MapId().ToUuid() == id) return ReadCurrentMap(map);
  MapsDb::MapBrief brief;
  if (!Ok(store_.General().GetMapOfObject(brief, MapsDb::Guid::FromUuid(id)))) return false;
  map.id = brief.id.ToUuid();
  map.name = brief.name;
  return true;
}

bool MapsStoreQueries::GetLayerOfShape(const boost::uuids::uuid& shape, boost::uuids::uuid& layer) {
  MapsDb::MapDb& current = store_.CurrentMap();
  MapsDb::Guid layerId;
  if (!current.IsOpen() || !Ok(current.GetShapeLayer(layerId, MapsDb::Guid::FromUuid(shape))) || layerId.IsNil())
    return false;
  layer = layerId.ToUuid();
  return true;
}

bool MapsStoreQueries::ReadLayer(const boost::uuids::uuid& layer, LayerRecord& record) {
  MapsDb::MapDb& current = store_.CurrentMap();
  MapsDb::MapsDbLayerRecord stored;
  if (!current.IsOpen() || !Ok(current.GetLayer(stored, MapsDb::Guid::FromUuid(layer)))) return false;
  record = FromLayer(stored);
  return true;
}

bool MapsStoreQueries::ReadLayersByMapName(const std::wstring& mapName, std::vector<LayerRecord>& layers) {
  MapsDb::MapDb& current = store_.CurrentMap();
  if (current.IsOpen() && current.Name() == mapName) return ReadLayersOf(current, layers);
  MapsDb::MapDb other;
  if (!Ok(store_.OpenMap(mapName, &other))) return false;
  const bool read = ReadLayersOf(other, layers);
  other.Close();
  return read;
}

bool MapsStoreQueries::ReadPointCoordinate(const boost::uuids::uuid& point, PointCoordinateRecord& record) {
  // The point's own map, which need not be the current one.
  MapsDb::MapsDbShapeRecord shape;
  MapsDb::MapBrief brief;
  if (!Ok(store_.ReadShapeInOwningMap(shape, brief, MapsDb::Guid::FromUuid(point)))) return false;
  for (const MapsDb::MapsDbCoordRecord& coordinate : shape.coordinates) {
    if (coordinate.CoordsType() != kPointCoordinateKind) continue;
    for (int i = 0; i < 3; ++i) record.values[i] = coordinate.r[static_cast<std::size_t>(i)];
    record.systemId = coordinate.coordSysId.ToUuid();
    return true;
  }
  return false;
}

bool MapsStoreQueries::GetResourceFolder(int code, std::wstring& folder) {
  MapsDb::MapDb& current = store_.CurrentMap();
  return current.IsOpen() && Ok(current.GetResourceFolder(code, folder));
}

}  // namespace Core
