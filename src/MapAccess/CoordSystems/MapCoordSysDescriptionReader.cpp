#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"

#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"

namespace _MapAnticorruptionLayer_ {

bool MapCoordSysDescriptionReader::ReadCoordSysDescription(const GUID& id, CoordinateSystem& system) {
  bool built = false;
  return FillCoordSysDescription(id, system, built);
}

}  // namespace _MapAnticorruptionLayer_
