/*
 * Converts a point of a given coordinate system to WGS 84 earth-centred x, y, z. The source
 * system's inverse first gives latitude, longitude and height, which the ECEF system then projects
 * forward; sources that are already geographic WGS 84 or ECEF skip steps.
 */
#include "ScreenModels/Points/XYZTransformer.h"

#include <limits>

#include "Coordinates/Systems/EcefSystem.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenModels/Ids/ObjectIds.h"

namespace TransformationHelper {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

}  // namespace

XYZTransformer::XYZTransformer(const GUID& coordinateSystemId)
    : sourceSystem_(_MapAnticorruptionLayer_::CreateCoordSysDescription(coordinateSystemId)),
      ecefSystem_(MakeEcefSystem()) {}

XYZTransformer::XYZTransformer(const CoordinateSystem& source) : sourceSystem_(source), ecefSystem_(MakeEcefSystem()) {}

const wchar_t* XYZTransformer::EcefScript() { return CS::Wgs84EcefScript(); }

CoordinateSystem XYZTransformer::MakeEcefSystem() {
  return CS::MakeWgs84EcefSystem(SCREEN_MODEL::Ids::kWgs84Ecef);
}

bool XYZTransformer::ToXYZ(double first, double second, double third, double& x, double& y, double& z) const {
  const int type = sourceSystem_.GetType();
  const GUID id = sourceSystem_.GetId();
  // A system of unknown type is treated as geographic WGS 84, so its input is read as degrees.
  const bool geographicWgs = type == CS::kUnknownSystemType || id == SCREEN_MODEL::Ids::kWgs84Geodetic;
  if (id == SCREEN_MODEL::Ids::kWgs84Ecef) {
    x = first;
    y = second;
    z = third;
    return true;
  }
  // Only angles are scaled, never the third value: 45 degrees becomes about 0.7854 radians. Other
  // system types go to Inverse as given.
  if (geographicWgs || type == CS::kGeodeticSystemType) {
    first *= kRadiansPerDegree;
    second *= kRadiansPerDegree;
  }
  double latitude = first, longitude = second, height = third;
  if (!geographicWgs && !sourceSystem_.Inverse(first, second, third, latitude, longitude, height)) {
    // A failed inverse leaves NaN in all three outputs, so a caller that ignores the result does
    // not go on with old numbers.
    x = y = z = std::numeric_limits<double>::quiet_NaN();
    return false;
  }
  return ecefSystem_.Forward(latitude, longitude, height, x, y, z);
}

}  // namespace TransformationHelper
