/*
 * Turns a position into earth-centred X, Y, Z by way of WGS-84 latitude, longitude and height,
 * with angles in radians between the two steps.
 */
#include "Coordinates/Systems/EcefConverter.h"

#include <limits>

#include "Coordinates/Systems/EcefSystem.h"

namespace CS {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

}  // namespace

EcefConverter::EcefConverter(const CoordinateSystem& source)
    : sourceSystem_(source), ecefSystem_(MakeWgs84EcefSystem(Wgs84EcefSystemId)) {}

bool EcefConverter::ToXYZ(double first, double second, double third, double& x, double& y, double& z) const {
  const int type = sourceSystem_.GetType();
  const GUID id = sourceSystem_.GetId();
  const bool geographicWgs = type == kUnknownSystemType || id == Wgs84SystemId;
  // Tested before the unit scaling, because earth-centred input holds lengths that must not be
  // multiplied as angles.
  if (id == Wgs84EcefSystemId) {
    x = first;
    y = second;
    z = third;
    return true;
  }
  // For example, a latitude of 90 becomes about 1.5708; projected input keeps its own units for
  // Inverse.
  if (geographicWgs || type == kGeodeticSystemType) {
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

}  // namespace CS
