/*
 * Turns a stored coordinate into what a layer's renderer draws, deciding by layer kind first and
 * by the coordinate's own system second, so the transform runs only for a WGS-84 layer whose
 * coordinate is stored in another system.
 */
#include "MapControl/MapData/Wgs84Conversion.h"

#include <cmath>

namespace MapControl {

Cartavel::MarshalUnivCoord ConvertToWgs84(double x1, double x2, double x3, bool storedInWgs84,
                                          const ToWgs84Transform& transform, int layerKind) {
  constexpr double kDegreesPerRadian = 57.29577951308232;
  const Cartavel::MarshalUnivCoord invalid{PositionKind::Invalid, 0.0, 0.0, 0.0};
  if (layerKind == PositionKind::Local) return Cartavel::MarshalUnivCoord{PositionKind::Local, x1, x2, x3};
  if (layerKind != PositionKind::Wgs84) return invalid;
  if (storedInWgs84) return Cartavel::MarshalUnivCoord{PositionKind::Wgs84, x1, x2, x3};
  double latitude = 0, longitude = 0, height = 0;
  // The empty transform is tested first, since calling an empty std::function throws. A latitude
  // of pi/4 radians leaves as 45 degrees.
  if (!transform || !transform(x1, x2, x3, latitude, longitude, height) || !std::isfinite(latitude) ||
      !std::isfinite(longitude)) {
    return invalid;
  }
  return Cartavel::MarshalUnivCoord{PositionKind::Wgs84, latitude * kDegreesPerRadian, longitude * kDegreesPerRadian,
                                    height};
}

}  // namespace MapControl
