#pragma once
// The rows of "GenMapsData.db3" as the map domain holds them: a map of the device, an object's
// index entry (which map holds it) and a coordinate system known to the device.

#include "MapTableMapping/GeneralDbMap2/CoordSystems.h"
#include "MapTableMapping/GeneralDbMap2/Maps.h"
#include "MapTableMapping/GeneralDbMap2/Objects.h"

namespace MapDomainModel {
namespace MapStructure {

class GeneralMap : public GeneralDbMap2::Maps::object_type {
 public:
  ~GeneralMap() override = default;
};

class GeneralObject : public GeneralDbMap2::Objects::object_type {
 public:
  ~GeneralObject() override = default;
};

class GeneralCoordinateSystem : public GeneralDbMap2::CoordSystems::object_type {
 public:
  ~GeneralCoordinateSystem() override = default;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
