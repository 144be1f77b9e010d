#pragma once
// A coordinate system of a map (a CoordSystems row), and the default WGS 84 system that every new
// map file receives.

#include "MapTableMapping/DbMap2/CoordSystems.h"

#include <cstdint>
#include <string>

namespace MapDomainModel {
namespace MapStructure {

class CoordinateSystem : public DbMap2::CoordSystems::object_type {
 public:
  CoordinateSystem() { SetCoordSysType(0); }
  ~CoordinateSystem() override = default;

  // Writes the whole definition through the setters, so derived classes see their own.
  void SetDefinition(const std::string& sys, const std::string& zone, const std::string& vsys,
                     const std::string& vzone, const std::string& transform, std::int32_t type);

  // The default system; its CTime stays 0 for the writer to set.
  static CoordinateSystem CreateDefaultWgs84();
  static const boost::uuids::uuid& DefaultWgs84Id();
};

}  // namespace MapStructure
}  // namespace MapDomainModel
