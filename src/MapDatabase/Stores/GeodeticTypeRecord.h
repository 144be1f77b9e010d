#pragma once
// One row of GeodeticTypes, and the name/value attribute pairs of a geometry object.

#include <string>
#include <vector>

#include "MapDatabase/Stores/MapsDbRecord.h"

namespace MapsDb {

class GeodeticTypeRecord : public MapsDbRecord {
 public:
  GeodeticTypeRecord();
  void Clear() override;
  // Geodetic types have no default name.
  int NewName() override;
  static const char* TableName() { return "GeodeticTypes"; }
  void SetStyleID(const Guid& id) { styleId = id; }

  Guid styleId;
};

struct ObjectInfoPair {
  std::wstring name;
  std::wstring value;
};
using ObjectInfoList = std::vector<ObjectInfoPair>;

}  // namespace MapsDb
