#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// A family of equally spaced transverse Mercator zones (as PelmorTransverseMercator): zone z has
// the central meridian firstCentralMeridian + z step and the false easting firstFalseEasting +
// z falseEastingStep. forward picks the zone from the input longitude (without the prime
// meridian), inverse from the easting, both as the nearest whole number of steps (floor of the
// offset plus 0.5), so every zone spans half a step either side of its central meridian, west
// of the first zone as well, and an easting finds the zone its longitude was given in. The
// meridian arc of the latitude of origin is computed at
// every call. The zone number is not returned. The two steps must not be 0; an offset outside
// the 32-bit zone numbers fails.
//
// Failures as PelmorTransverseMercator.
class PelmorTransverseMercatorMultiZonal : public PelmorBase {
 public:
  PelmorTransverseMercatorMultiZonal(double latitudeOfOrigin, double firstCentralMeridian,
                                     double centralMeridianStep, double scaleFactor, double firstFalseEasting,
                                     double falseEastingStep, double falseNorthing, double semiMajorAxis,
                                     double flattening, double primeMeridian);
  PelmorTransverseMercatorMultiZonal(const PelmorTransverseMercatorMultiZonal& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorTransverseMercatorMultiZonal* clone() const override;
  PelmorTransverseMercatorMultiZonal* create() const override;

 private:
  [[maybe_unused]] double phi0_, lambdaInit_, lambdaStep_, k0_, feInit_, feStep_, fn_, a_, f_, primeMeridian_;
  double eccentricitySquared_, secondEccentricitySquared_, thirdFlattening_;
};

}  // namespace SpacialReferencing
