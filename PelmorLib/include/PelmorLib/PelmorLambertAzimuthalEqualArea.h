#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Lambert azimuthal equal-area on the ellipsoid (EPSG method 9820) through the authalic
// latitude: polar, equatorial and oblique aspects. forward: (latitude, longitude, h) ->
// (northing, easting, h); inverse the reverse. The oblique inverse longitude is not reduced, the
// polar one is reduced to -pi..pi. A sphere (flattening 0) uses the limit q = 2 sin(phi).
//
// A NaN or infinite first or second input fails with the inputs in the outputs. The authalic
// latitude of the inverse is found by Newton steps to 1e-11 rad (at most 100); within about 60 m
// of a pole, where q no longer tells the latitude to that precision, the last step is kept.
// A result that is not finite (the antipode of the origin, points beyond the projection disc)
// fails with NaN in all three outputs.
class PelmorLambertAzimuthalEqualArea : public PelmorUnscaledOrigin {
 public:
  PelmorLambertAzimuthalEqualArea(double latitudeOfOrigin, double longitudeOfOrigin, double falseEasting,
                                  double falseNorthing, double semiMajorAxis, double flattening,
                                  double primeMeridian);
  PelmorLambertAzimuthalEqualArea(const PelmorLambertAzimuthalEqualArea& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorLambertAzimuthalEqualArea* clone() const override;
  PelmorLambertAzimuthalEqualArea* create() const override;

 private:
  double e2_, e_, sinPhi0_, q0_, qP_, m0_, Rq_, sinBeta0_, cosBeta0_, D_;
};

}  // namespace SpacialReferencing
