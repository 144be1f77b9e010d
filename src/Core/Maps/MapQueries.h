#pragma once
// The one-shot questions these helpers ask of the map databases. The program answers them with
// the map data access commands (run through the command executor of the core registry); tests
// install their own answers. Every query reports success; its output is only read on success.

#include <string>
#include <vector>

#include <boost/uuid/uuid.hpp>

namespace Core {

struct MapRecord {
  boost::uuids::uuid id{};
  std::wstring name;
};

struct LayerRecord {
  boost::uuids::uuid id{};
  std::wstring name;
  int layerType = 0;
};

// A shape's coordinate record of coordinate kind 2.
struct PointCoordinateRecord {
  double values[3] = {0, 0, 0};
  boost::uuids::uuid systemId{};
};

class IMapQueries {
 public:
  virtual ~IMapQueries() = default;
  virtual bool ReadCurrentMap(MapRecord& map) = 0;
  virtual bool ReadMapById(const boost::uuids::uuid& id, MapRecord& map) = 0;
  // The layer that holds the shape in the current map.
  virtual bool GetLayerOfShape(const boost::uuids::uuid& shape, boost::uuids::uuid& layer) = 0;
  virtual bool ReadLayer(const boost::uuids::uuid& layer, LayerRecord& record) = 0;
  // The layers of the named map in their stored order.
  virtual bool ReadLayersByMapName(const std::wstring& mapName, std::vector<LayerRecord>& layers) = 0;
  virtual bool ReadPointCoordinate(const boost::uuids::uuid& point, PointCoordinateRecord& record) = 0;
  // The current map's folder for the resource code (8 raw data, 9 pictures, 10 media).
  virtual bool GetResourceFolder(int code, std::wstring& folder) = 0;
};

// Not owned; null uninstalls (every query then fails).
void SetMapQueries(IMapQueries* queries);
IMapQueries* GetMapQueries();

}  // namespace Core
