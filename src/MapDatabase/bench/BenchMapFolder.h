#pragma once
// A new map of the store's benchmarks in a folder of its own under the temporary folder, with
// its WGS-84 layer 0: the fixtures add their shapes to it.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDbBench {

// The folder is `<temp>/<prefix>_<pid>_<name>`, emptied first; the layer's identifier.
inline MapsDb::Guid CreateBenchMap(MapsDb::MapDb& map, std::filesystem::path& folder, const std::string& prefix,
                                   const std::string& name) {
  folder = std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  map.SetFolder(Util::Utf8ToWide((folder / "Map").string()));
  map.Create();
  MapsDb::MapsDbLayerRecord layerRecord;
  layerRecord.coordSysId = MapsDb::Wgs84GeodeticId();
  layerRecord.layerNum = 0;
  map.AddLayer(layerRecord, true);
  return layerRecord.ID();
}

}  // namespace MapsDbBench
