/*
 * Adapts CoordinateSystem records to the engine's conversion interface and supplies the
 * earth-centred system. Both directions report success only when the record converts and the
 * result is finite.
 */
#include "Guidance/Hydro/Conversion.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/EcefSystem.h"

namespace HydroGuidance {

namespace {

// Our own identifier of the earth-centred system (no map stores it).
const GUID kEcefSystemId = {0x5d1c7e42, 0x0b9a, 0x4c3e, {0x8f, 0x61, 0x2a, 0x47, 0x93, 0xd0, 0xe1, 0x5b}};

}  // namespace

const wchar_t* EcefScript() { return CS::Wgs84EcefScript(); }

bool SystemConversion::Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const {
  return system_.Forward(in.x, in.y, in.z, out.x, out.y, out.z) && out.IsFinite();
}

bool SystemConversion::Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const {
  return system_.Inverse(in.x, in.y, in.z, out.x, out.y, out.z) && out.IsFinite();
}

CoordinateSystem& GetEcefSystem() {
  // Initialised once even if threads race for it; callers share one mutable object.
  static CoordinateSystem system = CS::MakeWgs84EcefSystem(kEcefSystemId);
  return system;
}

}  // namespace HydroGuidance
