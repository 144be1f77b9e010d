/*
 * Answers each map question by creating a command, running it and turning its result into plain
 * records for the caller. A question ends with false when there is no factory, when the command is
 * null or fails, or when nothing usable was read. The caller's output is written only after these
 * checks, so a failed question leaves it as it was.
 */
#include "Core/Maps/MapCommandQueries.h"

#include <boost/shared_ptr.hpp>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"

namespace Core {

namespace {

using namespace _MapAnticorruptionLayer_;

// Asked again for each question instead of being kept; the callers test the answer for null.
boost::shared_ptr<CommandFactoryX> Factory() { return MapAccess::GetMapCommandFactory(); }

// A null command counts as a failed one, so the queries need no check of their own.
bool Run(const MapCommandPtr& command) { return command && MapAccess::ExecuteMapCommand(command); }

MapRecord FromMap(const MapObject& map) {
  MapRecord record;
  record.id = map.ID.Value;
  record.name = map.Name.Value;
  return record;
}

LayerRecord FromLayer(const LayerObject& layer) {
  LayerRecord record;
  record.id = layer.ID.Value;
  record.name = layer.Name.Value;
  record.layerType = layer.LayerType.Value;
  return record;
}

}  // namespace

bool MapCommandQueries::ReadCurrentMap(MapRecord& map) {
  auto factory = Factory();
  boost::shared_ptr<MapObject> read;
  // The order matters: the factory is tested before it is used, and read only after the run has
  // had its chance to fill it. The last test covers a command that succeeds without delivering an
  // object.
  if (!factory || !Run(factory->GetCurMapCommands()->ReadCurMap(&read)) || !read) return false;
  map = FromMap(*read);
  return true;
}

bool MapCommandQueries::ReadMapById(const boost::uuids::uuid& id, MapRecord& map) {
  auto factory = Factory();
  boost::shared_ptr<MapObject> read;
  if (!factory || !Run(factory->GetCurMapCommands()->ReadMap_byObjID(ToGuid(id), &read)) || !read) return false;
  map = FromMap(*read);
  return true;
}

bool MapCommandQueries::GetLayerOfShape(const boost::uuids::uuid& shape, boost::uuids::uuid& layer) {
  auto factory = Factory();
  // Zeroed so that no indeterminate bytes are converted if the command succeeds without filling
  // it.
  GUID answer{};
  if (!factory || !Run(factory->GetLayerCommands()->GetLayerOfShape_CurMap(ToGuid(shape), &answer))) return false;
  const boost::uuids::uuid found = ToUuid(answer);
  // Tested on a local, so the nil identity does not overwrite the caller's layer.
  if (found.is_nil()) return false;
  layer = found;
  return true;
}

bool MapCommandQueries::ReadLayer(const boost::uuids::uuid& layer, LayerRecord& record) {
  auto factory = Factory();
  boost::shared_ptr<LayerObject> read;
  if (!factory || !Run(factory->GetLayerCommands()->ReadLayer(ToGuid(layer), &read)) || !read) return false;
  record = FromLayer(*read);
  return true;
}

bool MapCommandQueries::ReadLayersByMapName(const std::wstring& mapName, std::vector<LayerRecord>& layers) {
  auto factory = Factory();
  boost::shared_ptr<std::vector<LayerObject>> read;
  if (!factory || !Run(factory->GetLayerCommands()->ReadLayersSetByMapName(mapName, &read)) || !read) return false;
  // Cleared only now, so a failed read keeps the caller's list, while a successful one replaces
  // it, even with an empty one.
  layers.clear();
  for (const LayerObject& layer : *read) layers.push_back(FromLayer(layer));
  return true;
}

bool MapCommandQueries::ReadPointCoordinate(const boost::uuids::uuid& point, PointCoordinateRecord& record) {
  auto factory = Factory();
  boost::shared_ptr<ShapeObject> shape;
  if (!factory || !Run(factory->GetShapeCommands()->ReadShape(point, &shape, true, false, false)) || !shape) return false;
  for (const CoordObject& coordinate : shape->Coords.Value) {
    // Other coordinate kinds are passed over and the first match ends the search; a shape without
    // one gives false and leaves the record untouched.
    if (coordinate.CoordsType.Value != _DB_Specs_::e_Survey) continue;
    record.values[0] = coordinate.R1.Value;
    record.values[1] = coordinate.R2.Value;
    record.values[2] = coordinate.R3.Value;
    record.systemId = coordinate.CoordSysID.Value;
    return true;
  }
  return false;
}

bool MapCommandQueries::GetResourceFolder(int code, std::wstring& folder) {
  auto factory = Factory();
  std::wstring read;
  if (!factory || !Run(factory->GetResourceCommands()->GetResourceFolder_CurMap(code, &read))) return false;
  folder = read;
  return true;
}

}  // namespace Core
