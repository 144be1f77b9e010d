/*
 * Answers each query from public members that the test fills beforehand. A lookup that finds
 * nothing returns false and leaves the output argument as it was.
 */
#pragma once
// Map answers held in memory: one current map with its layers and points, plus the folders of
// the resource codes. Counts every query so tests can see when none ran.

#include <map>

#include "Core/Maps/MapQueries.h"

namespace CoreTest {

class FakeMapQueries : public Core::IMapQueries {
 public:
  bool ReadCurrentMap(Core::MapRecord& map) override {
    ++queries;
    if (!hasCurrentMap) return false;
    map = currentMap;
    return true;
  }
  bool ReadMapById(const boost::uuids::uuid& id, Core::MapRecord& map) override {
    ++queries;
    auto found = maps.find(id);
    if (found == maps.end()) return false;
    map = found->second;
    return true;
  }
  bool GetLayerOfShape(const boost::uuids::uuid& shape, boost::uuids::uuid& layer) override {
    ++queries;
    auto found = shapeLayers.find(shape);
    if (found == shapeLayers.end()) return false;
    layer = found->second;
    return true;
  }
  bool ReadLayer(const boost::uuids::uuid& layer, Core::LayerRecord& record) override {
    ++queries;
    // The search runs in list order, so the first of several records with the same id is returned.
    for (const auto& known : layers) {
      if (known.id == layer) {
        record = known;
        return true;
      }
    }
    return false;
  }
  bool ReadLayersByMapName(const std::wstring& mapName, std::vector<Core::LayerRecord>& out) override {
    ++queries;
    // Noted ahead of the failure switch, so a test sees the requested name even when the query is
    // refused.
    lastLayerMapName = mapName;
    if (failLayers) return false;
    // An unknown map name succeeds with an empty list, because operator[] adds an empty entry for
    // it. Only failLayers makes this query fail.
    out = layersByMap[mapName];
    return true;
  }
  bool ReadPointCoordinate(const boost::uuids::uuid& point, Core::PointCoordinateRecord& record) override {
    ++queries;
    auto found = points.find(point);
    if (found == points.end()) return false;
    record = found->second;
    return true;
  }
  bool GetResourceFolder(int code, std::wstring& folder) override {
    ++queries;
    auto found = resourceFolders.find(code);
    if (found == resourceFolders.end()) return false;
    folder = found->second;
    return true;
  }

  // Refused queries count too.
  int queries = 0;
  bool hasCurrentMap = false;
  bool failLayers = false;
  Core::MapRecord currentMap;
  std::map<boost::uuids::uuid, Core::MapRecord> maps;
  std::map<boost::uuids::uuid, boost::uuids::uuid> shapeLayers;
  // Serves ReadLayer alone, while layersByMap serves the query by name. A test that needs both
  // must fill both.
  std::vector<Core::LayerRecord> layers;
  std::map<std::wstring, std::vector<Core::LayerRecord>> layersByMap;
  std::map<boost::uuids::uuid, Core::PointCoordinateRecord> points;
  std::map<int, std::wstring> resourceFolders;
  std::wstring lastLayerMapName;
};

// Builds a recognisable id whose 16 bytes count up from the argument and wrap after 255:
// MakeId(0xF8) runs F8 to FF, then 00 to 07.
inline boost::uuids::uuid MakeId(unsigned char first) {
  boost::uuids::uuid id{};
  for (std::size_t i = 0; i < id.size(); ++i) id.data[i] = static_cast<unsigned char>(first + i);
  return id;
}

}  // namespace CoreTest
