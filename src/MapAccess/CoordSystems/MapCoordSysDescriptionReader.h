#pragma once
// The map data access as the coordinate code's reader of the current map's systems; the start-up
// installs one with CS::SetCoordSysDescriptionReader.

#include "Coordinates/Systems/ICoordSysDescriptionReader.h"

namespace _MapAnticorruptionLayer_ {

class MapCoordSysDescriptionReader : public CS::ICoordSysDescriptionReader {
 public:
  bool ReadCoordSysDescription(const GUID& id, CoordinateSystem& system) override;
};

}  // namespace _MapAnticorruptionLayer_
