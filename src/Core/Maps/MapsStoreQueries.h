#pragma once
// The map questions answered straight from the maps store of the map databases (the current map,
// the general database's object index, a named map opened for its layers). The program installs
// it (Core::SetMapQueries) until the map data access answers through its commands.

#include "Core/Maps/MapQueries.h"

namespace MapsDb {
class MapsStore;
}

namespace Core {

class MapsStoreQueries : public IMapQueries {
 public:
  // The store must outlive this object; one thread at a time uses it.
  explicit MapsStoreQueries(MapsDb::MapsStore& store) : store_(store) {}

  bool ReadCurrentMap(MapRecord& map) override;
  // The map that holds the object, or the current map when the identity is its own.
  bool ReadMapById(const boost::uuids::uuid& id, MapRecord& map) override;
  bool GetLayerOfShape(const boost::uuids::uuid& shape, boost::uuids::uuid& layer) override;
  bool ReadLayer(const boost::uuids::uuid& layer, LayerRecord& record) override;
  bool ReadLayersByMapName(const std::wstring& mapName, std::vector<LayerRecord>& layers) override;
  // The shape's first coordinate record of coordinate kind 2, read in the map that holds it.
  bool ReadPointCoordinate(const boost::uuids::uuid& point, PointCoordinateRecord& record) override;
  bool GetResourceFolder(int code, std::wstring& folder) override;

 private:
  MapsDb::MapsStore& store_;
};

}  // namespace Core
