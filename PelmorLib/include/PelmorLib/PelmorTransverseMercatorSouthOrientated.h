#pragma once

#include "PelmorLib/PelmorTransverseMercator.h"

namespace SpacialReferencing {

// Transverse Mercator, south orientated (EPSG method 9808, the South African Lo zones): the same
// parameters and series as PelmorTransverseMercator, with both grid axes reversed about the false
// origin, as the Lo zones publish them. forward: (latitude, longitude, h) -> (southing, westing, h) with
// southing = FN - (northing - FN) and westing = FE - (easting - FE) of the plain class; inverse
// the reverse. Failures are those of the plain class.
class PelmorTransverseMercatorSouthOrientated : public PelmorTransverseMercator {
 public:
  PelmorTransverseMercatorSouthOrientated(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                                          double falseWesting, double falseSouthing, double semiMajorAxis,
                                          double flattening, double primeMeridian);
  PelmorTransverseMercatorSouthOrientated(const PelmorTransverseMercatorSouthOrientated& other) = default;

  bool forward(double latitude, double longitude, double h, double& southing, double& westing,
               double& height) const override;
  bool inverse(double southing, double westing, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorTransverseMercatorSouthOrientated* clone() const override;
  PelmorTransverseMercatorSouthOrientated* create() const override;
};

}  // namespace SpacialReferencing
