#include "MapAccess/Domain/MapManagerController.h"

#include <filesystem>
#include <system_error>

#include <boost/make_shared.hpp>
#include <boost/uuid/random_generator.hpp>

#include "MapDatabase/Repositories/MapDomainConstants.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace MapDomainModel {

namespace fs = std::filesystem;

namespace {

const char* const kStartMapName = "new map";
const char* const kStartMapBriefName = "NMA";

bool IsPlainMapName(const std::string& name) { return MapsDb::IsValidMapName(Util::Utf8ToWide(name)); }

// The card's resource root is the device's text ("Storage Card\\YQ Data/Maps").
fs::path HostPath(const std::wstring& path) { return fs::path(Util::ToHostPathUtf8(path)); }

// The map's folder and its resource folders; true when all of them exist afterwards.
bool CreateMapDirectories(const std::wstring& folder) {
  std::error_code error;
  fs::create_directories(HostPath(folder), error);
  bool ok = fs::is_directory(HostPath(folder), error);
  for (const std::wstring& sub : MapsDb::MapSubFolders()) {
    fs::create_directory(HostPath(folder + L"/" + sub), error);
    ok = fs::is_directory(HostPath(folder + L"/" + sub), error) && ok;
  }
  return ok;
}

// The folder follows the map's name, so that the map is found by it; its resource paths, and the
// map's folder under the card's resource root, follow the folder.
bool MoveMapFolder(const std::wstring& from, const std::wstring& to) {
  std::error_code error;
  if (fs::exists(HostPath(to), error)) return false;
  fs::rename(HostPath(from), HostPath(to), error);
  if (error) return false;
  // The file is the repository's: opened as it stands, its version neither checked nor upgraded
  // (a new map carries an older version number over the current tables).
  MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
  store.upgradeOnOpen = false;
  if (store.SetFolder(to) != MapsDb::Result::Ok) return false;
  const int opened = store.Open();
  if (opened != MapsDb::Result::Ok && opened != MapsDb::Result::VersionOlder) return false;
  bool ok = store.ReplaceResourcePathPrefix(from, to) == MapsDb::Result::Ok;
  const std::wstring root = MapsDb::GetResourceRoot();
  if (!root.empty()) {
    const std::wstring oldRootFolder = root + L"/" + Util::Utf8ToWide(HostPath(from).filename().string());
    const std::wstring newRootFolder = root + L"/" + Util::Utf8ToWide(HostPath(to).filename().string());
    fs::rename(HostPath(oldRootFolder), HostPath(newRootFolder), error);
    if (!error) ok = store.ReplaceResourcePathPrefix(oldRootFolder, newRootFolder) == MapsDb::Result::Ok && ok;
  }
  store.Close();
  return ok;
}

// In the order a new map takes them from the general database.
struct MetaDataParameter {
  boost::shared_ptr<std::string> (GeneralMapManager::*read)();
  bool (MapManager::*set)(const std::string&);
};
const MetaDataParameter kMetaDataParameters[] = {
    {&GeneralMapManager::ReadOrganization, &MapManager::SetOrganization},
    {&GeneralMapManager::ReadDivision, &MapManager::SetDivision},
    {&GeneralMapManager::ReadOperator, &MapManager::SetOperator},
    {&GeneralMapManager::ReadReceiverName, &MapManager::SetReceiverName},
    {&GeneralMapManager::ReadReceiverCode, &MapManager::SetReceiverCode},
    {&GeneralMapManager::ReadSystemID, &MapManager::SetSystemID}};

}  // namespace

void MapManagerController::Initialize(const std::wstring& /*unused*/,
                                      std::shared_ptr<MapsDb::IReceiverFileManager> receiverFiles) {
  mapsFolder_ += L"/Maps";
  general_ = boost::make_shared<GeneralMapManager>(mapsFolder_);
  receiverFiles_ = std::move(receiverFiles);
  OpenAllMaps();
}

// --- open maps and the current map ---------------------------------------------------------------------

std::wstring MapManagerController::GetMapFolder(const std::string& name) const {
  return mapsFolder_ + L"/" + Util::Utf8ToWide(name);
}

MapManagerController::ManagerPtr MapManagerController::FindMapManager(const std::string& name) const {
  auto found = managers_.find(name);
  return found == managers_.end() ? ManagerPtr() : found->second;
}

bool MapManagerController::OpenMap(const std::string& name) {
  if (FindMapManager(name)) return true;
  // A name that is not one plain folder name never becomes a path.
  if (!general_ || !IsPlainMapName(name)) return false;
  auto manager = boost::make_shared<MapManager>(GetMapFolder(name));
  if (!manager->Open()) return false;
  managers_[name] = manager;
  return true;
}

void MapManagerController::OpenAllMaps() {
  for (const auto& row : ReadAllMaps()) {
    if (row) OpenMap(row->GetName());
  }
}

MapManagerController::ManagerPtr MapManagerController::GetMapManager(const std::string& name) {
  ManagerPtr manager = FindMapManager(name);
  if (!manager && OpenMap(name)) manager = FindMapManager(name);
  return manager;
}

std::vector<boost::shared_ptr<MapStructure::GeneralMap>> MapManagerController::ReadAllMaps() {
  if (!general_) return {};
  return general_->ReadAllMaps();
}

boost::shared_ptr<MapStructure::Map> MapManagerController::ReadCurMap() const {
  return current_ ? current_->GetMap() : boost::shared_ptr<MapStructure::Map>();
}

bool MapManagerController::ChooseCurMapByName(const std::string& name) {
  // The new map is opened first; a failure leaves the old one current.
  ManagerPtr manager = GetMapManager(name);
  if (!manager || !manager->GetMap()) return false;
  if (!general_->SetCurMap(*manager->GetMap())) return false;
  current_ = manager;
  return true;
}

bool MapManagerController::InitCurMap() {
  if (!general_) return false;
  // The map marked current; when none is marked, a new start map, whatever other maps exist.
  boost::shared_ptr<MapStructure::GeneralMap> marked = general_->ReadCurMap();
  if (marked) return ChooseCurMapByName(marked->GetName());
  return CreateMap(kStartMapName, kStartMapBriefName) && ChooseCurMapByName(kStartMapName);
}

bool MapManagerController::CreateMap(const std::string& name, const std::string& briefName,
                                     std::optional<std::uint32_t> layerColour, Registration registration) {
  if (!general_ || !IsPlainMapName(name) || FindMapManager(name)) return false;
  // A name the general file lists but no open map has (its folder gone or unreadable) is refused
  // here: the general insert would be refused by the name's unique index only after the current
  // map's mark was taken off, and the next start would then replace the user's current map.
  boost::shared_ptr<MapStructure::GeneralMap> registered;
  if (general_->ReadMapByName(name, &registered)) return false;
  const std::wstring folder = GetMapFolder(name);
  // A map's existing file refuses the creation by itself: its tables are there already.
  if (!CreateMapDirectories(folder)) return false;
  auto manager = boost::make_shared<MapManager>(folder);
  if (!manager->CreateMap(name, briefName, layerColour)) return false;
  // The general row follows only once the map's own file committed.
  const bool added = registration == Registration::WholeRow ? general_->AddMap(*manager->GetMap())
                                                             : general_->AddNewMap(*manager->GetMap());
  bool ok = added;
  // Every parameter is tried once the map is registered, also after one failed.
  for (const MetaDataParameter& parameter : kMetaDataParameters) {
    if (!added) break;
    const boost::shared_ptr<std::string> value = ((*general_).*parameter.read)();
    if (value) ok = ((*manager).*parameter.set)(*value) && ok;
  }
  // Opened and made current only when chosen.
  return ok;
}

// --- deleting and renaming -------------------------------------------------------------------------------

bool MapManagerController::DeleteMap(const std::string& name) {
  if (IsCurMap(name)) return false;
  ManagerPtr manager = FindMapManager(name);
  if (!manager || !general_) return false;
  const bool resources = manager->DeleteAllResources(receiverFiles_);
  const bool registration = general_->DeleteMap(name);
  // The file is closed before its folder goes.
  manager->Repository()->Close();
  managers_.erase(name);
  const bool folder = manager->RemoveMapFolder();
  return resources && registration && folder;
}

bool MapManagerController::RenameMap(const std::string& name, const std::string& newName,
                                     const std::string& newBriefName) {
  if (!general_ || !IsPlainMapName(name) || !IsPlainMapName(newName)) return false;
  ManagerPtr manager = GetMapManager(name);
  if (!manager) return false;
  if (newName != name) {
    boost::shared_ptr<MapStructure::GeneralMap> taken;
    if (FindMapManager(newName) || general_->ReadMapByName(newName, &taken)) return false;
  }
  // The map's own row first: a file of other than one map row refuses, and then nothing else moves.
  if (!manager->RenameMap(newName, newBriefName)) return false;
  manager->Repository()->Close();
  if (newName != name && !MoveMapFolder(GetMapFolder(name), GetMapFolder(newName))) return false;
  const bool registered = general_->RenameMap(name, newName, newBriefName);
  auto renamed = boost::make_shared<MapManager>(GetMapFolder(newName));
  if (!renamed->Open()) return false;
  managers_.erase(name);
  managers_[newName] = renamed;
  if (current_ == manager) current_ = renamed;
  return registered;
}

// --- objects of any open map -------------------------------------------------------------------------------

bool MapManagerController::RunOnAnyMap(const MapFunction& function) {
  if (current_ && function(current_)) return true;
  for (const auto& entry : managers_) {
    if (entry.second == current_ || !entry.second) continue;
    if (function(entry.second)) return true;
  }
  return false;
}

bool MapManagerController::RunOnAllMaps(const MapFunction& function) {
  // The current map first, then the others in name order; none twice.
  bool ok = current_ ? function(current_) : true;
  for (const auto& entry : managers_) {
    if (entry.second && entry.second != current_) ok = function(entry.second) && ok;
  }
  return ok;
}

bool MapManagerController::ReadResource(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Resource>* out) {
  return RunOnAnyMap([&](const ManagerPtr& m) { return m->ReadResource(id, out); });
}

bool MapManagerController::ReadMapByObjID(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Map>* out) {
  if (out == nullptr) return false;
  return RunOnAnyMap([&](const ManagerPtr& m) { return m->ReadMapByObjID(id, out); }) && *out;
}

bool MapManagerController::ReadParentShapeIDs(const boost::uuids::uuid& id, std::vector<boost::uuids::uuid>* out) {
  return RunOnAnyMap([&](const ManagerPtr& m) { return m->ReadParentShapeIDs(id, out); });
}

boost::shared_ptr<MapStructure::Shape> MapManagerController::ReadShape(const boost::uuids::uuid& id, ManagerPtr* holder) {
  boost::shared_ptr<MapStructure::Shape> found;
  RunOnAnyMap([&](const ManagerPtr& m) {
    found = m->Repository()->ReadShape(id);
    if (found && holder != nullptr) *holder = m;
    return static_cast<bool>(found);
  });
  return found;
}

bool MapManagerController::DeleteShape(const boost::uuids::uuid& id) {
  ManagerPtr holder;
  if (!ReadShape(id, &holder) || !holder->DeleteShape(id, receiverFiles_)) return false;
  // The index row goes only with the shape itself; the shape's deletion is the answer.
  general_->UnindexObject(id);
  return true;
}

bool MapManagerController::UpdateShape(const boost::shared_ptr<MapStructure::Shape>& shape, bool coordinates,
                                       bool components, bool attributes) {
  ManagerPtr holder;
  if (!shape || !ReadShape(shape->GetID(), &holder)) return false;
  if (!holder->UpdateShape(shape, coordinates, components, attributes)) return false;
  if (holder->GetMap()) general_->ReindexObject(*shape, holder->GetMap()->GetID());
  return true;
}

void MapManagerController::ReadModifiedMaps(double from, double to, MapList* out) {
  RunOnAllMaps([&](const ManagerPtr& m) { return m->ReadModifiedMaps(from, to, out); });
}

bool MapManagerController::CheckModifiedMapExistence(double from, double to) {
  return RunOnAnyMap([&](const ManagerPtr& m) { return m->ReadModifiedMaps(from, to, nullptr); });
}

bool MapManagerController::DeleteCoordSys(const std::string& sys, const std::string& zone, const std::string& vsys,
                                          const std::string& vzone) {
  const bool maps = RunOnAllMaps([&](const ManagerPtr& m) { return m->DeleteCoordSys(sys, zone, vsys, vzone); });
  if (general_) general_->DeleteCoordSys(sys, zone, vsys, vzone);
  // The answer is the maps' alone.
  return maps;
}

// --- the current map, or a named one ----------------------------------------------------------------------

std::vector<boost::shared_ptr<MapStructure::Layer>> MapManagerController::ReadLayers() {
  return current_ ? current_->ReadLayers() : std::vector<boost::shared_ptr<MapStructure::Layer>>();
}

std::vector<boost::shared_ptr<MapStructure::Layer>> MapManagerController::ReadLayersByMapName(const std::string& name) {
  ManagerPtr manager = GetMapManager(name);
  return manager ? manager->ReadLayers() : std::vector<boost::shared_ptr<MapStructure::Layer>>();
}

boost::shared_ptr<MapStructure::Layer> MapManagerController::ReadLayer(const boost::uuids::uuid& id) {
  if (current_) {
    if (auto layer = current_->ReadLayer(id)) return layer;
  }
  for (const auto& row : ReadAllMaps()) {
    ManagerPtr manager = row ? GetMapManager(row->GetName()) : ManagerPtr();
    if (!manager || manager == current_) continue;
    if (auto layer = manager->ReadLayer(id)) return layer;
  }
  return boost::shared_ptr<MapStructure::Layer>();
}

bool MapManagerController::UpdateLayer(MapStructure::Layer& layer) { return current_ && current_->UpdateLayer(layer); }

bool MapManagerController::AddMapStyle(MapStructure::Layer& layer) { return current_ && current_->AddMapStyle(layer); }

bool MapManagerController::GetLayerOfShape(const boost::uuids::uuid& shapeId, boost::uuids::uuid* out) {
  return current_ && current_->GetLayerOfShape(shapeId, out);
}

bool MapManagerController::DeleteContentsOfLayer(const boost::uuids::uuid& layerId) {
  if (!current_) return false;
  std::vector<boost::uuids::uuid> deleted;
  const bool ok = current_->DeleteContentsOfLayer(layerId, receiverFiles_, &deleted);
  for (const auto& id : deleted) general_->UnindexObject(id);
  return ok;
}

bool MapManagerController::ReadCoordSys(const boost::uuids::uuid& id, MapStructure::CoordinateSystem* out) {
  return current_ && current_->ReadCoordSys(id, out);
}

bool MapManagerController::AddCoordSys(const MapStructure::Map& map, MapStructure::CoordinateSystem& system) {
  ManagerPtr manager = GetMapManager(map.GetName());
  if (!manager || !general_) return false;
  MapStructure::GeneralCoordinateSystem known = GeneralSystemOf(system);
  if (!general_->Repository().StoreCoordinateSystem(known)) return false;
  system.SetID(known.GetID());
  if (system.GetCTime() == 0) system.SetCTime(known.GetCTime());
  return manager->AddCoordSys(system);
}

bool MapManagerController::SetMapCoordSys(const MapStructure::Map& map, const boost::uuids::uuid& id) {
  ManagerPtr manager = GetMapManager(map.GetName());
  return manager && manager->SetMapCoordSys(id);
}

std::vector<boost::shared_ptr<MapStructure::Coordinate>> MapManagerController::ReadCoordinates(
    const boost::uuids::uuid& shapeId) {
  return current_ ? current_->ReadCoordinates(shapeId) : std::vector<boost::shared_ptr<MapStructure::Coordinate>>();
}

boost::shared_ptr<MapStructure::Coordinate> MapManagerController::ReadCoordinate(const boost::uuids::uuid& id) {
  return current_ ? current_->ReadCoordinate(id) : boost::shared_ptr<MapStructure::Coordinate>();
}

bool MapManagerController::AddCoordinate(MapStructure::Coordinate& coordinate) {
  if (!current_) return false;
  if (coordinate.GetCTime() == 0.0) coordinate.SetCTime(GetCurrentTime());
  return current_->AddCoordinate(coordinate);
}

bool MapManagerController::UpdateCoordinate(MapStructure::Coordinate& coordinate) {
  return current_ && current_->UpdateCoordinate(coordinate);
}

bool MapManagerController::ReadShapes(const ShapesFilterCriteria& criteria, const ShapeSearchHooks& hooks,
                                      bool coordinates, bool components, bool attributes, MapDBRepo::Shapes* out) {
  if (out == nullptr) return false;
  out->clear();
  if (criteria.currentMapOnly) {
    return current_ && current_->ReadShapes(criteria, hooks, coordinates, components, attributes, *out);
  }
  // The current map's shapes first, then the other maps' in name order; no map twice.
  if (current_ && !current_->ReadShapes(criteria, hooks, coordinates, components, attributes, *out)) return false;
  for (const auto& entry : managers_) {
    if (!entry.second || entry.second == current_) continue;
    if (!entry.second->ReadShapes(criteria, hooks, coordinates, components, attributes, *out)) return false;
  }
  return true;
}

bool MapManagerController::IsPointNameAlreadyExist(const std::string& name, bool* answer) {
  if (!current_) return false;
  *answer = current_->IsPointNameAlreadyExist(name);
  return true;
}

bool MapManagerController::LinkPointToTheEndOfPolyShape(const boost::uuids::uuid& pointId,
                                                        const boost::uuids::uuid& polyShapeId) {
  return current_ && current_->LinkPointToTheEndOfPolyShape(pointId, polyShapeId);
}

bool MapManagerController::AddShape(MapStructure::Shape& shape) {
  if (!current_ || !current_->GetMap()) return false;
  // The repository stamps the shape's own row; coordinates made without a creation time (a media
  // shot's) are stamped here, as the SQL store stamps them.
  const double now = GetCurrentTime();
  for (const auto& coordinate : shape.Coordinates) {
    if (coordinate && coordinate->GetCTime() == 0.0) coordinate->SetCTime(now);
  }
  // The repository writes the shape's row alone; its lists follow row by row, every one attempted.
  MapDBRepo& repository = *current_->Repository();
  bool ok = repository.AddShape(shape);
  for (const auto& coordinate : shape.Coordinates) {
    if (!coordinate) continue;
    coordinate->SetGeomObjID(shape.GetID());
    // The command records hand their coordinates over without an identifier of their own.
    if (coordinate->GetID().is_nil()) coordinate->SetID(boost::uuids::random_generator()());
    ok = repository.AddCoordinate(*coordinate) && ok;
  }
  for (const auto& component : shape.Components) {
    if (component) ok = repository.AddPolyShapeComponent(*component) && ok;
  }
  for (const auto& attribute : shape.CodeAttributes) {
    if (attribute) ok = repository.AddCodeAttribute(*attribute) && ok;
  }
  if (!ok) return false;
  general_->IndexObject(shape, current_->GetMap()->GetID());
  return true;
}

// --- the general database --------------------------------------------------------------------------------

bool MapManagerController::ReadMapByName(const std::string& name, boost::shared_ptr<MapStructure::GeneralMap>* out) {
  return general_ && general_->ReadMapByName(name, out);
}

bool MapManagerController::ReadGlobalCoordSysList(
    std::vector<boost::shared_ptr<MapStructure::GeneralCoordinateSystem>>* out) {
  return general_->ReadCoordSystems(out);
}

}  // namespace MapDomainModel
