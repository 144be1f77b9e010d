#pragma once
// A map's row of a Maps table, in the general file (one row per map) or in the map's own file.

#include <string>

#include "MapDatabase/Stores/Guid.h"

namespace MapsDb {

struct MapBrief {
  Guid id;
  std::wstring name;  // also the name of the map's folder under the maps root
  double ctime = 0.0;
  double atime = 0.0;
  std::wstring briefName;
};

struct MapRow : MapBrief {
  int mapType = 0;
  bool current = false;
  Guid coordSysId;
  double scale = 0.0;
  double centreR1 = 0.0;
  double centreR2 = 0.0;

  void Clear() { *this = MapRow(); }
};

}  // namespace MapsDb
