#include "MapDatabase/Repositories/CoordinateSystem.h"

#include "MapDatabase/Repositories/MapDomainConstants.h"

namespace MapDomainModel {
namespace MapStructure {

void CoordinateSystem::SetDefinition(const std::string& sys, const std::string& zone, const std::string& vsys,
                                     const std::string& vzone, const std::string& transform, std::int32_t type) {
  SetSys(sys);
  SetZone(zone);
  SetVSys(vsys);
  SetVZone(vzone);
  SetTransform(transform);
  SetCoordSysType(static_cast<std::int64_t>(type));
}

const boost::uuids::uuid& CoordinateSystem::DefaultWgs84Id() {
  static const boost::uuids::uuid id = {{0x9C, 0x61, 0xCD, 0x09, 0x7B, 0x40, 0x0E, 0x4E, 0xB0, 0x2E, 0x19, 0x5F,
                                         0xC3, 0x3C, 0x80, 0x3D}};
  return id;
}

CoordinateSystem CoordinateSystem::CreateDefaultWgs84() {
  CoordinateSystem system;
  system.SetID(DefaultWgs84Id());
  system.SetName(kDefaultCoordSysName);
  system.SetSys(kDefaultCoordSysKey);
  system.SetZone("");
  system.SetVSys("");
  system.SetVZone("");
  system.SetTransform(kIdentityTransformScript);
  system.SetCoordSysType(1);
  return system;
}

}  // namespace MapStructure
}  // namespace MapDomainModel
