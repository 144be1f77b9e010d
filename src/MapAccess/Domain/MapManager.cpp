#include "MapAccess/Domain/MapManager.h"

#include <filesystem>
#include <system_error>

#include <boost/make_shared.hpp>
#include <boost/uuid/random_generator.hpp>

#include "MapDatabase/Repositories/CoordSystemOperations.h"
#include "MapDatabase/Repositories/ResourceOperations.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "Orm/Datasource/TransactionalBaseDatasource.h"
#include "Utils/Paths/TreeRemoval.h"
#include "Utils/Text/TextConversion.h"

namespace MapDomainModel {

using MapStructure::Resource;

MapManager::MapManager(const std::wstring& folder)
    : folder_(folder), repository_(boost::make_shared<MapDBRepo>(MapDomainModel::MapDataFile(folder))) {}

bool MapManager::Open() {
  boost::shared_ptr<MapStructure::Map> map = repository_->ReadFirstMap();
  if (!map) return false;
  map_ = map;
  return true;
}

bool MapManager::HasName(const std::string& name) const { return map_ && map_->GetName() == name; }

bool MapManager::CreateMap(const std::string& name, const std::string& briefName,
                           std::optional<std::uint32_t> layerColour) {
  if (!repository_->CreateNewMap(name, briefName, layerColour)) return false;
  return Open();
}

bool MapManager::RenameMap(const std::string& newName, const std::string& newBriefName) {
  return repository_->RenameMap(newName, newBriefName);
}

// --- resources -------------------------------------------------------------------------------------

bool MapManager::RemoveMapFolder() const {
  const std::filesystem::path host(Util::WideToUtf8(folder_));
  std::error_code error;
  if (std::filesystem::is_symlink(host, error)) return std::filesystem::remove(host, error) && !error;
  if (std::filesystem::symlink_status(host, error).type() == std::filesystem::file_type::not_found) return true;
  return Util::RemoveHostTree(host.string(), Util::TreeRemovalMode::ContinueAfterFailure);
}

bool MapManager::RemoveFiles(const std::vector<boost::shared_ptr<Resource>>& resources,
                             const ReceiverFiles& receiverFiles) const {
  // The map's own store judges which files are the map's: only those inside its resource folders.
  MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
  store.SetFolder(folder_);
  return ResourceOperations::RemoveFiles(resources, store, [&receiverFiles](const std::wstring& path) {
    if (receiverFiles) receiverFiles->RemoveFile(path);
  });
}

bool MapManager::DeleteAllResources(const ReceiverFiles& receiverFiles) {
  boost::shared_ptr<uorm::IDbWrapper> db = repository_->GetConnection();
  std::vector<boost::shared_ptr<Resource>> resources;
  // The map goes whole after this, its folder and registration included, so a row left behind
  // dies with its file; each file is removed first, then every row on its own.
  const bool read = db && ResourceOperations::ReadAll(*db, resources);
  const bool files = read && RemoveFiles(resources, receiverFiles);
  const bool rows = repository_->DeleteAllResources();
  return files && rows;
}

// --- objects named by id -----------------------------------------------------------------------------

bool MapManager::ReadResource(const boost::uuids::uuid& id, boost::shared_ptr<Resource>* out) {
  return out != nullptr && repository_->ReadResource(id, *out);
}

bool MapManager::ReadMapByObjID(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Map>* out) {
  return out != nullptr && repository_->GetMapOfShape(id, *out) && *out;
}

bool MapManager::ReadParentShapeIDs(const boost::uuids::uuid& id, std::vector<boost::uuids::uuid>* out) {
  if (out == nullptr) return false;
  return repository_->GetParentSetIds(id, *out);
}

bool MapManager::DeleteShape(const boost::uuids::uuid& id, const ReceiverFiles& receiverFiles) {
  std::vector<boost::shared_ptr<Resource>> resources;
  if (!repository_->ReadResourcesOfObject(id, resources)) return false;
  // The rows before the files, and a refused read or row deletes nothing: a shape that stays
  // keeps its pictures, and no row is left naming a file already gone.
  if (!repository_->RemoveShape(id)) return false;
  return RemoveFiles(resources, receiverFiles);
}

bool MapManager::UpdateShape(const boost::shared_ptr<MapStructure::Shape>& shape, bool coordinates, bool components,
                             bool attributes) {
  // Statement by statement, each whatever the ones before answered: a refusal leaves what was
  // written so far and only makes the answer false.
  bool result = repository_->UpdateShape(shape);
  const boost::uuids::uuid id = shape->GetID();
  if (coordinates) {
    const bool cleared = repository_->DeleteCoordsOfObject(id);
    for (const auto& coordinate : shape->Coordinates) {
      if (!coordinate) continue;
      // A coordinate handed back from a read carries its identifier and owner only as read, not
      // as set, so the record conversion leaves both empty: each becomes this shape's, under an
      // identifier of its own.
      coordinate->SetGeomObjID(id);
      if (coordinate->GetID().is_nil()) coordinate->SetID(boost::uuids::random_generator()());
      result = repository_->AddCoordinate(*coordinate) && result;
    }
    result = cleared && result;
  }
  if (components) {
    const bool cleared = repository_->DeleteSetMembers(id);
    for (const auto& component : shape->Components) {
      if (component) result = repository_->AddPolyShapeComponent(*component) && result;
    }
    result = cleared && result;
  }
  if (attributes) {
    const bool cleared = repository_->DeleteCodeAttributes(id);
    for (const auto& attribute : shape->CodeAttributes) {
      if (attribute) result = repository_->AddCodeAttribute(*attribute) && result;
    }
    result = cleared && result;
  }
  return result;
}

bool MapManager::ReadModifiedMaps(double from, double to, std::vector<boost::shared_ptr<MapStructure::Map>>* out) {
  if (!repository_->TestShapesBetween(from, to)) return false;
  if (out != nullptr && map_) out->push_back(map_);
  return true;
}

bool MapManager::DeleteCoordSys(const std::string& sys, const std::string& zone, const std::string& vsys,
                                const std::string& vzone) {
  repository_->DeleteCoordinateSystems(sys, zone, vsys, vzone);
  return true;
}

// --- the map's content -------------------------------------------------------------------------------

bool MapManager::MatchesCodeAttributeFilter(const MapStructure::Shape& shape, const CodeAttributeCondition& filter) {
  return MatchesCodeAttribute(shape, filter);
}

bool MapManager::ReadShapes(const ShapesFilterCriteria& criteria, const ShapeSearchHooks& hooks, bool coordinates,
                            bool components, bool attributes, MapDBRepo::Shapes& out) {
  return SearchMapShapes(*repository_, criteria, hooks, coordinates, components, attributes, out);
}

std::vector<boost::shared_ptr<MapStructure::Layer>> MapManager::ReadLayers() { return repository_->ReadLayers(); }

boost::shared_ptr<MapStructure::Layer> MapManager::ReadLayer(const boost::uuids::uuid& id) {
  return repository_->ReadLayer(id);
}

bool MapManager::UpdateLayer(MapStructure::Layer& layer) { return repository_->UpdateLayer(layer); }

bool MapManager::AddMapStyle(MapStructure::Layer& layer) { return repository_->AddStyle(layer); }

bool MapManager::GetLayerOfShape(const boost::uuids::uuid& shapeId, boost::uuids::uuid* out) {
  if (out == nullptr) return false;
  return repository_->ReadShapeLayerId(shapeId, out);
}

bool MapManager::DeleteContentsOfLayer(const boost::uuids::uuid& layerId, const ReceiverFiles& receiverFiles,
                                       std::vector<boost::uuids::uuid>* deleted) {
  if (!repository_->GetConnection()) return false;
  MapDBRepo::Shapes shapes;
  if (!repository_->ReadShapesOfLayer(layerId, shapes)) return false;
  bool ok = true;
  for (const auto& shape : shapes) {
    if (!shape) continue;
    const bool removed = DeleteShape(shape->GetID(), receiverFiles);
    if (removed && deleted != nullptr) deleted->push_back(shape->GetID());
    ok = removed && ok;
  }
  return ok;
}

bool MapManager::ReadCoordSys(const boost::uuids::uuid& id, MapStructure::CoordinateSystem* out) {
  if (out == nullptr) return false;
  // An unknown id leaves the record as it was; the nil id marks "not found".
  out->SetID(boost::uuids::uuid{});
  return repository_->ReadCoordinateSystemInto(id, out) && out->GetID() == id;
}

bool MapManager::AddCoordSys(MapStructure::CoordinateSystem& system) {
  if (!map_) return false;
  MapStructure::Map changed(*map_);
  if (!repository_->AddCoordinateSystemToMap(changed, system)) return false;
  // The held row follows the file.
  return Open();
}

bool MapManager::SetMapCoordSys(const boost::uuids::uuid& id) {
  if (!map_) return false;
  MapStructure::Map changed(*map_);
  changed.SetCoordSysID(id);
  if (!repository_->UpdateMap(changed)) return false;
  map_->SetCoordSysID(id);
  return true;
}

std::vector<boost::shared_ptr<MapStructure::Coordinate>> MapManager::ReadCoordinates(const boost::uuids::uuid& shapeId) {
  return repository_->GetCoordsOfObject(shapeId);
}

boost::shared_ptr<MapStructure::Coordinate> MapManager::ReadCoordinate(const boost::uuids::uuid& id) {
  return repository_->ReadCoordinate(id);
}

bool MapManager::AddCoordinate(MapStructure::Coordinate& coordinate) { return repository_->AddCoordinate(coordinate); }

bool MapManager::UpdateCoordinate(MapStructure::Coordinate& coordinate) {
  return repository_->UpdateCoordinate(coordinate);
}

bool MapManager::LinkPointToTheEndOfPolyShape(const boost::uuids::uuid& pointId, const boost::uuids::uuid& polyShapeId) {
  return repository_->LinkToSet(pointId, polyShapeId);
}

// Any shape of the map counts, a line or a parcel as much as a point.
bool MapManager::IsPointNameAlreadyExist(const std::string& name) { return !repository_->IsShapeNameFree(name); }

}  // namespace MapDomainModel
