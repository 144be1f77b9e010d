#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"

#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"

namespace _MapAnticorruptionLayer_ {

// A stored system whose script builds no transformation is no system to convert with: the
// conversions then answer false and name it "Unknown".
bool MapCoordSysDescriptionReader::ReadCoordSysDescription(const GUID& id, CoordinateSystem& system) {
  return _MapAnticorruptionLayer_::ReadCoordSysDescription(id, system);
}

}  // namespace _MapAnticorruptionLayer_
