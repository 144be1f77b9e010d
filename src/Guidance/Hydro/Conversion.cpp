#include "Guidance/Hydro/Conversion.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"

namespace HydroGuidance {

namespace {

// The runs of spaces between the elements belong to the script as stored and compared.
const wchar_t* const kEcefScript =
    L"<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\" SOURCE_COORDINATE_SYSTEM_ID=\"CSG_WGS_84\" "
    L"SOURCE_COORDINATE_SYSTEM_ZN=\"\" SOURCE_VERTICAL_SYSTEM_ID=\"\" SOURCE_VERTICAL_SYSTEM_ZN=\"\" "
    L"TARGET_COORDINATE_SYSTEM_NAME=\"WGS 84\" TARGET_COORDINATE_SYSTEM_ID=\"CSE_WGS_84\" "
    L"TARGET_COORDINATE_SYSTEM_ZN=\"\" TARGET_VERTICAL_SYSTEM_ID=\"\" TARGET_VERTICAL_SYSTEM_ZN=\"\" "
    L"LANGUAGE_ID=\"en-US\">  <TRANSFORM NAME=\"WGS 84\" selected=\"true\">    <MDL_GEODETIC "
    L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.00335281066474748\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" forward=\"false\" />  </TRANSFORM></TRANSFORM_LIST>";

// Our own identifier of the earth-centred system (no map stores it).
const GUID kEcefSystemId = {0x5d1c7e42, 0x0b9a, 0x4c3e, {0x8f, 0x61, 0x2a, 0x47, 0x93, 0xd0, 0xe1, 0x5b}};

}  // namespace

const wchar_t* EcefScript() { return kEcefScript; }

bool SystemConversion::Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const {
  return system_.Forward(in.x, in.y, in.z, out.x, out.y, out.z) && out.IsFinite();
}

bool SystemConversion::Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const {
  return system_.Inverse(in.x, in.y, in.z, out.x, out.y, out.z) && out.IsFinite();
}

CoordinateSystem& GetEcefSystem() {
  static CoordinateSystem system;
  static bool firstUse = true;
  if (firstUse) {
    firstUse = false;
    CoordinateSystemsManager::CreateTransformation(kEcefScript, CS::kEcefSystemType, L"WGS84 ECEF", kEcefSystemId,
                                                   system);
  }
  return system;
}

}  // namespace HydroGuidance
