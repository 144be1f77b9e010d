/*
 * Builds the WGS-84 earth-centred system from one constant script; only the identifier varies
 * between callers.
 */
#include "Coordinates/Systems/EcefSystem.h"

#include "Coordinates/Systems/CoordinateSystemsManager.h"

namespace CS {

const GUID Wgs84EcefSystemId = {0xEC3184F1u, 0xBC7Fu, 0x054Bu, {0x8E, 0x7D, 0xD5, 0x4C, 0x54, 0xA0, 0x7A, 0xED}};

const wchar_t* Wgs84EcefScript() {
  // Adjacent literals join without a separator, so a space at the end of a piece belongs to the
  // text; re-wrapping the lines must keep it.
  return L"<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\" SOURCE_COORDINATE_SYSTEM_ID=\"CSG_WGS_84\" "
         L"SOURCE_COORDINATE_SYSTEM_ZN=\"\" SOURCE_VERTICAL_SYSTEM_ID=\"\" SOURCE_VERTICAL_SYSTEM_ZN=\"\" "
         L"TARGET_COORDINATE_SYSTEM_NAME=\"WGS 84\" TARGET_COORDINATE_SYSTEM_ID=\"CSE_WGS_84\" "
         L"TARGET_COORDINATE_SYSTEM_ZN=\"\" TARGET_VERTICAL_SYSTEM_ID=\"\" TARGET_VERTICAL_SYSTEM_ZN=\"\" "
         L"LANGUAGE_ID=\"en-US\">  <TRANSFORM NAME=\"WGS 84\" selected=\"true\">    <MDL_GEODETIC "
         L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.00335281066474748\" "
         L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" forward=\"false\" />  </TRANSFORM></TRANSFORM_LIST>";
}

// EcefConverter recognises earth-centred input by Wgs84EcefSystemId alone, so a system made here
// under another id goes through its Inverse instead.
CoordinateSystem MakeWgs84EcefSystem(const GUID& id) {
  CoordinateSystem system;
  CoordinateSystemsManager::CreateTransformation(Wgs84EcefScript(), kEcefSystemType, L"WGS84 ECEF", id, system);
  return system;
}

}  // namespace CS
