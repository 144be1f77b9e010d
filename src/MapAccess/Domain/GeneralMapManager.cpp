#include "MapAccess/Domain/GeneralMapManager.h"

#include <boost/make_shared.hpp>

namespace MapDomainModel {

using MapStructure::GeneralMap;

GeneralMapManager::GeneralMapManager(const std::wstring& mapsFolder)
    : repository_(boost::make_shared<GeneralMapDBRepo>(MapDomainModel::GeneralDataFile(mapsFolder))) {}

boost::shared_ptr<GeneralMap> GeneralMapManager::ReadCurMap() { return repository_->GetCurrentMap(); }

std::vector<boost::shared_ptr<GeneralMap>> GeneralMapManager::ReadAllMaps() { return repository_->GetMaps(); }

bool GeneralMapManager::ReadMapByName(const std::string& name, boost::shared_ptr<GeneralMap>* out) {
  if (out == nullptr) return false;
  out->reset();
  return repository_->FindMapByName(name, *out);
}

bool GeneralMapManager::AddMap(const MapStructure::Map& map) {
  GeneralMap row;
  row.SetID(map.GetID());
  row.SetName(map.GetName());
  row.SetCTime(map.GetCTime());
  row.SetATime(map.GetATime());
  if (map.GetBriefName()) row.SetBriefName(*map.GetBriefName());
  row.SetMapType(map.GetMapType());
  // A new map comes in current; the repository takes the mark off the map that had it.
  row.SetCurrent(map.GetCurrent());
  row.SetCoordSysID(map.GetCoordSysID());
  row.SetScale(map.GetScale());
  row.SetCentreR1(map.GetCentreR1());
  row.SetCentreR2(map.GetCentreR2());
  return repository_->AddMap(row);
}

bool GeneralMapManager::AddNewMap(const MapStructure::Map& map) {
  GeneralMap row;
  row.SetID(map.GetID());
  row.SetName(map.GetName());
  if (map.GetBriefName()) row.SetBriefName(*map.GetBriefName());
  row.SetCoordSysID(map.GetCoordSysID());
  row.SetCurrent(1);
  return repository_->AddMap(row);
}

bool GeneralMapManager::SetCurMap(const MapStructure::Map& map) { return repository_->SetCurrentGeneralMap(map.GetName()); }

bool GeneralMapManager::DeleteMap(const std::string& name) {
  // Both steps run whatever the first answered; neither answer reaches the caller, whose own
  // steps (the resources and the folder) decide the deletion's result.
  repository_->DeleteObjectsOfMap(name);
  repository_->DeleteMap(name);
  return true;
}

bool GeneralMapManager::RenameMap(const std::string& name, const std::string& newName,
                                  const std::string& newBriefName) {
  return repository_->RenameMap(name, newName, newBriefName);
}

void GeneralMapManager::DeleteCoordSys(const std::string& sys, const std::string& zone, const std::string& vsys,
                                       const std::string& vzone) {
  repository_->DeleteCoordinateSystems(sys, zone, vsys, vzone);
}

bool GeneralMapManager::ReadCoordSystems(std::vector<boost::shared_ptr<MapStructure::GeneralCoordinateSystem>>* out) {
  return repository_->GetCoordinateSystems(out);
}

boost::shared_ptr<std::string> GeneralMapManager::ReadMetaData(const std::string& name) {
  return repository_->GetTextParameter(name);
}

namespace {

MapStructure::GeneralObject IndexRow(const MapStructure::Shape& shape, const boost::uuids::uuid& mapId) {
  MapStructure::GeneralObject row;
  row.SetID(shape.GetID());
  row.SetMapID(mapId);
  row.SetName(shape.GetName());
  row.SetCTime(shape.GetCTime());
  row.SetOType(shape.GetOType());
  row.ResetData();
  return row;
}

}  // namespace

bool GeneralMapManager::IndexObject(const MapStructure::Shape& shape, const boost::uuids::uuid& mapId) {
  MapStructure::GeneralObject row = IndexRow(shape, mapId);
  return repository_->AddObject(row);
}

bool GeneralMapManager::ReindexObject(const MapStructure::Shape& shape, const boost::uuids::uuid& mapId) {
  MapStructure::GeneralObject row = IndexRow(shape, mapId);
  // A shape the index never heard of (made while the index was unavailable) is added now.
  return repository_->UpdateOrAddObject(row);
}

bool GeneralMapManager::UnindexObject(const boost::uuids::uuid& objectId) {
  MapStructure::GeneralObject row;
  row.SetID(objectId);
  return repository_->DeleteObjectRow(row);
}

}  // namespace MapDomainModel
