#include "ScreenModels/Points/XYZTransformer.h"

#include <limits>

#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenModels/Ids/ObjectIds.h"

namespace TransformationHelper {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// The runs of spaces between the elements belong to the script as peers store and compare it.
const wchar_t* const kEcefScript =
    L"<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\" SOURCE_COORDINATE_SYSTEM_ID=\"CSG_WGS_84\" "
    L"SOURCE_COORDINATE_SYSTEM_ZN=\"\" SOURCE_VERTICAL_SYSTEM_ID=\"\" SOURCE_VERTICAL_SYSTEM_ZN=\"\" "
    L"TARGET_COORDINATE_SYSTEM_NAME=\"WGS 84\" TARGET_COORDINATE_SYSTEM_ID=\"CSE_WGS_84\" "
    L"TARGET_COORDINATE_SYSTEM_ZN=\"\" TARGET_VERTICAL_SYSTEM_ID=\"\" TARGET_VERTICAL_SYSTEM_ZN=\"\" "
    L"LANGUAGE_ID=\"en-US\">  <TRANSFORM NAME=\"WGS 84\" selected=\"true\">    <MDL_GEODETIC "
    L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.00335281066474748\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" forward=\"false\" />  </TRANSFORM></TRANSFORM_LIST>";

}  // namespace

XYZTransformer::XYZTransformer(const GUID& coordinateSystemId)
    : sourceSystem_(_MapAnticorruptionLayer_::CreateCoordSysDescription(coordinateSystemId)),
      ecefSystem_(MakeEcefSystem()) {}

XYZTransformer::XYZTransformer(const CoordinateSystem& source) : sourceSystem_(source), ecefSystem_(MakeEcefSystem()) {}

const wchar_t* XYZTransformer::EcefScript() { return kEcefScript; }

CoordinateSystem XYZTransformer::MakeEcefSystem() {
  CoordinateSystem system;
  CoordinateSystemsManager::CreateTransformation(kEcefScript, CS::kEcefSystemType, L"WGS84 ECEF",
                                                 SCREEN_MODEL::Ids::kWgs84Ecef, system);
  return system;
}

bool XYZTransformer::ToXYZ(double first, double second, double third, double& x, double& y, double& z) const {
  const int type = sourceSystem_.GetType();
  const GUID id = sourceSystem_.GetId();
  const bool geographicWgs = type == CS::kUnknownSystemType || id == SCREEN_MODEL::Ids::kWgs84Geodetic;
  if (id == SCREEN_MODEL::Ids::kWgs84Ecef) {
    x = first;
    y = second;
    z = third;
    return true;
  }
  if (geographicWgs || type == CS::kGeodeticSystemType) {
    first *= kRadiansPerDegree;
    second *= kRadiansPerDegree;
  }
  double latitude = first, longitude = second, height = third;
  if (!geographicWgs && !sourceSystem_.Inverse(first, second, third, latitude, longitude, height)) {
    x = y = z = std::numeric_limits<double>::quiet_NaN();
    return false;
  }
  return ecefSystem_.Forward(latitude, longitude, height, x, y, z);
}

}  // namespace TransformationHelper
