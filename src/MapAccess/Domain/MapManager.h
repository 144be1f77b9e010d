#pragma once
// One open map of the domain side: its folder, its own Maps row and the repository of its
// "data.db3". Every operation forwards to the repository; multi-row writes are the repository's
// single transactions, so a failure leaves nothing half written.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapDatabase/Maps/IReceiverFileManager.h"
#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/Repositories/ShapeSearch.h"

namespace _Map_Domain_Model_ {
class MapDomainInfo;
}

namespace MapDomainModel {

class MapManagerController;

class MapManager {
 public:
  typedef std::shared_ptr<MapsDb::IReceiverFileManager> ReceiverFiles;

  // `folder` is the map's folder (the maps folder plus the map's name).
  explicit MapManager(const std::wstring& folder);

  // Reads the map's own row; false when the file holds none (or cannot be opened).
  bool Open();
  boost::shared_ptr<MapStructure::Map> GetMap() const { return map_; }
  // Byte for byte against the held row's name.
  bool HasName(const std::string& name) const;
  // A new file with the schema, the map row and the ten default layers (one transaction), their
  // styles in `layerColour` or, without one, the layer's own default style.
  bool CreateMap(const std::string& name, const std::string& briefName, std::optional<std::uint32_t> layerColour);
  // The map's own parameters (nil owner), as a new map takes them from the general database.
  bool SetOrganization(const std::string& value) { return repository_->SetOrganization(value); }
  bool SetDivision(const std::string& value) { return repository_->SetDivision(value); }
  bool SetOperator(const std::string& value) { return repository_->SetOperator(value); }
  bool SetReceiverName(const std::string& value) { return repository_->SetReceiverName(value); }
  bool SetReceiverCode(const std::string& value) { return repository_->SetReceiverCode(value); }
  bool SetSystemID(const std::string& value) { return repository_->SetSystemID(value); }

  // The map's own row takes the new names (only a file of exactly one map row is renamed).
  bool RenameMap(const std::string& newName, const std::string& newBriefName);

  // --- resources and the map's folder ---
  // The rows go first; the files of rows that were deleted follow (receiver files through the
  // receiver file manager, others only inside the map's own resource folders).
  bool DeleteAllResources(const ReceiverFiles& receiverFiles);
  bool DeleteResourceFile(const boost::shared_ptr<MapStructure::Resource>& resource,
                          const ReceiverFiles& receiverFiles) const {
    return RemoveFiles({resource}, receiverFiles);
  }
  // Only the map's own folder goes: a link is removed as a link, never what it points to.
  bool RemoveMapFolder() const;

  // --- objects named by id ---
  bool ReadResource(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Resource>* out);
  bool ReadMapByObjID(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Map>* out);
  bool ReadParentShapeIDs(const boost::uuids::uuid& id, std::vector<boost::uuids::uuid>* out);
  bool DeleteShape(const boost::uuids::uuid& id, const ReceiverFiles& receiverFiles);
  bool UpdateShape(const boost::shared_ptr<MapStructure::Shape>& shape, bool coordinates, bool components,
                   bool attributes);
  // True when a shape of this map was created in [from, to); the map row is appended to `out`.
  bool ReadModifiedMaps(double from, double to, std::vector<boost::shared_ptr<MapStructure::Map>>* out);
  // The map's rows of the key are deleted; true whatever the deletes answered.
  bool DeleteCoordSys(const std::string& sys, const std::string& zone, const std::string& vsys,
                      const std::string& vzone);

  // --- the map's content ---
  bool ReadShapes(const ShapesFilterCriteria& criteria, const ShapeSearchHooks& hooks, bool coordinates,
                  bool components, bool attributes, MapDBRepo::Shapes& out);
  std::vector<boost::shared_ptr<MapStructure::Layer>> ReadLayers();
  boost::shared_ptr<MapStructure::Layer> ReadLayer(const boost::uuids::uuid& id);
  bool UpdateLayer(MapStructure::Layer& layer);
  bool AddMapStyle(MapStructure::Layer& layer);
  bool GetLayerOfShape(const boost::uuids::uuid& shapeId, boost::uuids::uuid* out);
  bool DeleteContentsOfLayer(const boost::uuids::uuid& layerId, const ReceiverFiles& receiverFiles,
                             std::vector<boost::uuids::uuid>* deleted);
  bool ReadCoordSys(const boost::uuids::uuid& id, MapStructure::CoordinateSystem* out);
  bool AddCoordSys(MapStructure::CoordinateSystem& system);
  bool SetMapCoordSys(const boost::uuids::uuid& id);
  std::vector<boost::shared_ptr<MapStructure::Coordinate>> ReadCoordinates(const boost::uuids::uuid& shapeId);
  boost::shared_ptr<MapStructure::Coordinate> ReadCoordinate(const boost::uuids::uuid& id);
  bool AddCoordinate(MapStructure::Coordinate& coordinate);
  bool UpdateCoordinate(MapStructure::Coordinate& coordinate);
  bool LinkPointToTheEndOfPolyShape(const boost::uuids::uuid& pointId, const boost::uuids::uuid& polyShapeId);
  // True when a shape of any object type has exactly that name (letter case counts).
  bool IsPointNameAlreadyExist(const std::string& name);
  // One code-attribute condition of a shape search: type 0 passes every shape; otherwise the shape
  // needs an attribute of the condition's name (byte for byte) whose value equals (2), differs
  // from (3) or contains (16) the condition's value. A shape without attributes, or any other
  // type, does not pass.
  static bool MatchesCodeAttributeFilter(const MapStructure::Shape& shape, const CodeAttributeCondition& filter);

 private:
  // The controller closes the file before the map's folder moves or goes, and reads a shape of any
  // open map; the context reads and writes the open maps' files as its own repositories.
  friend class MapManagerController;
  friend class ::_Map_Domain_Model_::MapDomainInfo;

  const boost::shared_ptr<MapDBRepo>& Repository() const { return repository_; }
  bool RemoveFiles(const std::vector<boost::shared_ptr<MapStructure::Resource>>& resources,
                   const ReceiverFiles& receiverFiles) const;

  std::wstring folder_;
  boost::shared_ptr<MapStructure::Map> map_;
  boost::shared_ptr<MapDBRepo> repository_;
};

}  // namespace MapDomainModel
