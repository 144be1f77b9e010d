#pragma once
// The general maps database "GenMapsData.db3" of the domain side: the maps, which one is current,
// the object index, the global coordinate systems and the metadata texts.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapDatabase/Repositories/GeneralMapDBRepo.h"
#include "MapDatabase/Repositories/MapDomainConstants.h"
#include "MapDatabase/Repositories/Map.h"
#include "MapDatabase/Repositories/Shape.h"

namespace MapDomainModel {

class MapManagerController;

class GeneralMapManager {
 public:
  explicit GeneralMapManager(const std::wstring& mapsFolder);

  boost::shared_ptr<MapStructure::GeneralMap> ReadCurMap();
  std::vector<boost::shared_ptr<MapStructure::GeneralMap>> ReadAllMaps();
  bool ReadMapByName(const std::string& name, boost::shared_ptr<MapStructure::GeneralMap>* out);
  // Registers the map with its own Current flag; a current one takes the mark from the old one.
  bool AddMap(const MapStructure::Map& map);
  // Every row is written: the named map marked current, every other one not; a refused write does
  // not stop the rest and makes the answer false.
  bool SetCurMap(const MapStructure::Map& map);
  // The map's index rows, then its row; true whatever either delete answered.
  bool DeleteMap(const std::string& name);
  bool RenameMap(const std::string& name, const std::string& newName, const std::string& newBriefName);
  void DeleteCoordSys(const std::string& sys, const std::string& zone, const std::string& vsys,
                      const std::string& vzone);
  bool ReadCoordSystems(std::vector<boost::shared_ptr<MapStructure::GeneralCoordinateSystem>>* out);
  boost::shared_ptr<std::string> ReadOrganization() { return ReadMetaData(OrganizationParamName()); }
  boost::shared_ptr<std::string> ReadDivision() { return ReadMetaData(DivisionParamName()); }
  boost::shared_ptr<std::string> ReadOperator() { return ReadMetaData(OperatorParamName()); }
  boost::shared_ptr<std::string> ReadReceiverName() { return ReadMetaData(ReceiverNameParamName()); }
  boost::shared_ptr<std::string> ReadReceiverCode() { return ReadMetaData(ReceiverCodeParamName()); }
  boost::shared_ptr<std::string> ReadSystemID() { return ReadMetaData(SystemIdParamName()); }

 private:
  // The controller's map creation, coordinate systems and shape writes reach the file directly.
  friend class MapManagerController;

  GeneralMapDBRepo& Repository() { return *repository_; }
  // Registers a map just made by a command, current: its ID, Name, BriefName (when set) and
  // CoordSysID; times, type, scale and centre keep their defaults.
  bool AddNewMap(const MapStructure::Map& map);
  // The metadata text of that name; empty when the file has none.
  boost::shared_ptr<std::string> ReadMetaData(const std::string& name);

  // --- the object index, as the SQL side keeps it ---
  bool IndexObject(const MapStructure::Shape& shape, const boost::uuids::uuid& mapId);
  bool ReindexObject(const MapStructure::Shape& shape, const boost::uuids::uuid& mapId);
  bool UnindexObject(const boost::uuids::uuid& objectId);

  boost::shared_ptr<GeneralMapDBRepo> repository_;
};

}  // namespace MapDomainModel
