#pragma once
// The domain side's door into the map databases: one MapManager per open map, the general maps
// database, the maps folder, the receiver file manager and the current map. The command factory
// owns the one controller; every domain command and the context reach the maps through it, so
// both see the same open maps and the same current map.
//
// Names are UTF-8 and compared byte for byte. Maps are opened on first use and stay open; the
// current map is switched only after the new one opened. Every shape written here is also
// written to (or removed from) the general object index after the map's own write committed, so
// the SQL side's cross-map lookups find it.

#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "MapAccess/Domain/GeneralMapManager.h"
#include "MapAccess/Domain/MapManager.h"
#include "MapDatabase/Maps/IReceiverFileManager.h"

namespace _Map_Domain_Model_ {
class MapDomainInfo;
}

namespace MapDomainModel {

class MapManagerController {
 public:
  typedef boost::shared_ptr<MapManager> ManagerPtr;
  typedef boost::function<bool(ManagerPtr)> MapFunction;
  typedef std::map<std::string, ManagerPtr> Managers;
  typedef std::vector<boost::shared_ptr<MapStructure::Map>> MapList;

  MapManagerController() = default;
  MapManagerController(const MapManagerController&) = delete;
  MapManagerController& operator=(const MapManagerController&) = delete;

  // The folder that holds the maps folder; Initialize turns it into the maps folder.
  void SetBaseFolder(const std::wstring& baseFolder) { mapsFolder_ = baseFolder; }
  // Appends "Maps" to the base folder in place, so it runs once; the first argument is not used.
  // Every registered map is opened. A general database that cannot be opened is tried again by
  // each later use; a map's creation makes the folder.
  void Initialize(const std::wstring& unused, std::shared_ptr<MapsDb::IReceiverFileManager> receiverFiles);

  // --- open maps and the current map ---
  std::wstring GetMapFolder(const std::string& name) const;
  ManagerPtr FindMapManager(const std::string& name) const;
  bool OpenMap(const std::string& name);
  void OpenAllMaps();
  ManagerPtr GetMapManager(const std::string& name);
  std::vector<boost::shared_ptr<MapStructure::GeneralMap>> ReadAllMaps();
  ManagerPtr GetCurMapManager() const { return current_; }
  bool IsCurMapOpened() const { return current_ && current_->GetMap(); }
  bool IsCurMap(const std::string& name) const { return current_ && current_->HasName(name); }
  boost::shared_ptr<MapStructure::Map> ReadCurMap() const;
  bool ChooseCurMapByName(const std::string& name);
  // The map marked current, else the new map "new map" ("NMA"), made current.
  bool InitCurMap();
  // A new map in its own folder, registered, with the general metadata copied; not current.
  // False for a name that is not a plain folder name or that a map already has. The layers take
  // `layerColour`, or without one the layer's own default style (as the start map's do). The
  // general database takes the map's whole row, or for the context's creation only its
  // identifier, names and system (the other columns keep their defaults).
  enum class Registration { WholeRow, NamesAndSystem };
  bool CreateMap(const std::string& name, const std::string& briefName,
                 std::optional<std::uint32_t> layerColour = std::nullopt,
                 Registration registration = Registration::WholeRow);

  // --- deleting and renaming ---
  bool DeleteMap(const std::string& name);
  // The map's folder follows the new name, as on the SQL side.
  bool RenameMap(const std::string& name, const std::string& newName, const std::string& newBriefName);

  // --- objects of any open map ---
  // The current map first, then the others in name order, until one answers true.
  bool RunOnAnyMap(const MapFunction& function);
  // Every open map; true only when every run was.
  bool RunOnAllMaps(const MapFunction& function);
  bool ReadResource(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Resource>* out);
  bool ReadMapByObjID(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Map>* out);
  bool ReadParentShapeIDs(const boost::uuids::uuid& id, std::vector<boost::uuids::uuid>* out);
  bool DeleteShape(const boost::uuids::uuid& id);
  bool UpdateShape(const boost::shared_ptr<MapStructure::Shape>& shape, bool coordinates, bool components,
                   bool attributes);
  void ReadModifiedMaps(double from, double to, MapList* out);
  bool CheckModifiedMapExistence(double from, double to);
  bool DeleteCoordSys(const std::string& sys, const std::string& zone, const std::string& vsys,
                      const std::string& vzone);

  // --- the current map, or a named one ---
  std::vector<boost::shared_ptr<MapStructure::Layer>> ReadLayers();
  std::vector<boost::shared_ptr<MapStructure::Layer>> ReadLayersByMapName(const std::string& name);
  boost::shared_ptr<MapStructure::Layer> ReadLayer(const boost::uuids::uuid& id);
  bool UpdateLayer(MapStructure::Layer& layer);
  bool AddMapStyle(MapStructure::Layer& layer);
  bool GetLayerOfShape(const boost::uuids::uuid& shapeId, boost::uuids::uuid* out);
  bool DeleteContentsOfLayer(const boost::uuids::uuid& layerId);
  bool ReadCoordSys(const boost::uuids::uuid& id, MapStructure::CoordinateSystem* out);
  // Known to the general database by key first (its identifier wins, as on the SQL side), then
  // added to the named map and made its system.
  bool AddCoordSys(const MapStructure::Map& map, MapStructure::CoordinateSystem& system);
  bool SetMapCoordSys(const MapStructure::Map& map, const boost::uuids::uuid& id);
  std::vector<boost::shared_ptr<MapStructure::Coordinate>> ReadCoordinates(const boost::uuids::uuid& shapeId);
  boost::shared_ptr<MapStructure::Coordinate> ReadCoordinate(const boost::uuids::uuid& id);
  bool AddCoordinate(MapStructure::Coordinate& coordinate);
  bool UpdateCoordinate(MapStructure::Coordinate& coordinate);
  bool ReadShapes(const ShapesFilterCriteria& criteria, const ShapeSearchHooks& hooks, bool coordinates,
                  bool components, bool attributes, MapDBRepo::Shapes* out);
  bool IsPointNameAlreadyExist(const std::string& name, bool* answer);
  bool LinkPointToTheEndOfPolyShape(const boost::uuids::uuid& pointId, const boost::uuids::uuid& polyShapeId);

  // --- the general database ---
  bool ReadMapByName(const std::string& name, boost::shared_ptr<MapStructure::GeneralMap>* out);
  bool ReadGlobalCoordSysList(std::vector<boost::shared_ptr<MapStructure::GeneralCoordinateSystem>>* out);

 private:
  // The context adds a whole shape through the controller, so the shape reaches the object index
  // with the current map's identifier.
  friend class ::_Map_Domain_Model_::MapDomainInfo;

  // The stored shape without its lists and the manager of its map; empty when no open map has it.
  boost::shared_ptr<MapStructure::Shape> ReadShape(const boost::uuids::uuid& id, ManagerPtr* holder);
  // The shape with its lists into the current map, then into the index.
  bool AddShape(MapStructure::Shape& shape);

  std::wstring mapsFolder_;
  std::shared_ptr<MapsDb::IReceiverFileManager> receiverFiles_;
  Managers managers_;
  ManagerPtr current_;
  boost::shared_ptr<GeneralMapManager> general_;
};

}  // namespace MapDomainModel
