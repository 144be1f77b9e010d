#pragma once
// The map questions answered by the access commands of the map data access: each question
// creates its commands from the installed command factory and runs them through the context
// (MapAccess::ExecuteMapCommand), so the answers come from whichever side the factory hands out,
// the SQL stores or the domain model. Without a map data access every question fails. The
// program installs it (Core::SetMapQueries) once the map data access is up.

#include "Core/Maps/MapQueries.h"

namespace Core {

class MapCommandQueries : public IMapQueries {
 public:
  bool ReadCurrentMap(MapRecord& map) override;
  // The map that holds the object with that identity.
  bool ReadMapById(const boost::uuids::uuid& id, MapRecord& map) override;
  // False also when the shape's layer is the nil identity (a shape in no layer).
  bool GetLayerOfShape(const boost::uuids::uuid& shape, boost::uuids::uuid& layer) override;
  bool ReadLayer(const boost::uuids::uuid& layer, LayerRecord& record) override;
  bool ReadLayersByMapName(const std::wstring& mapName, std::vector<LayerRecord>& layers) override;
  // The shape's first coordinate record of coordinate kind 2, read in the map that holds it.
  bool ReadPointCoordinate(const boost::uuids::uuid& point, PointCoordinateRecord& record) override;
  bool GetResourceFolder(int code, std::wstring& folder) override;
};

}  // namespace Core
