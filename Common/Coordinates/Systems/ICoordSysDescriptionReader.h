#pragma once
// How the conversion functions get the coordinate systems of the current map: the map data
// access implements it (reading the map's coordinate-system record and building its
// transformation with CoordinateSystemsManager::CreateTransformation). Kept this narrow so the
// coordinate code does not depend on the map access layer.

#include "Utils/Text/Guid.h"

class CoordinateSystem;

namespace CS {

class ICoordSysDescriptionReader {
 public:
  virtual ~ICoordSysDescriptionReader() = default;
  // Fills the record from the current map's system with that identifier; false, leaving the
  // record as it was, when the map holds none.
  virtual bool ReadCoordSysDescription(const GUID& id, CoordinateSystem& system) = 0;
};

// The reader the identifier forms below use when none is passed; none installed means every
// read fails. The application installs the map access once at start-up.
void SetCoordSysDescriptionReader(ICoordSysDescriptionReader* reader);
ICoordSysDescriptionReader* GetCoordSysDescriptionReader();

}  // namespace CS
