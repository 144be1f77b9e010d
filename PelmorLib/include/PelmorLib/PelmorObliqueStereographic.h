#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Ellipsoidal stereographic projection of USGS Professional Paper 1395 (Snyder, 1987, pp. 160-162;
// PROJ "stere"): the conformal latitude is taken directly, without a conformal sphere, and the
// aspect follows from the latitude of origin: equatorial (|sin phi0| < 1e-9), polar (cos phi0 <
// 1e-8) or oblique. This is not EPSG method 9809 (see PelmorObliqueStereographic70).
// forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse. The inverse
// longitude is reduced by one turn in the polar aspect only; within 1e-4 m of a polar origin it
// is 0.
//
// A NaN or infinite first or second input fails with the inputs in the outputs. The latitude
// iterations stop at 1e-12 rad; the polar one after 20 steps with the latitude reached, the
// others after 100 steps as a failure. Non-convergence or a result that is not finite (the
// antipode of the origin) fails with NaN in all three outputs.
class PelmorObliqueStereographic : public PelmorNaturalOrigin {
 public:
  PelmorObliqueStereographic(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                             double falseEasting, double falseNorthing, double semiMajorAxis,
                             double flattening, double primeMeridian);
  PelmorObliqueStereographic(const PelmorObliqueStereographic& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorObliqueStereographic* clone() const override;
  PelmorObliqueStereographic* create() const override;

 private:
  double e2_, e_, sinPhi0_, cosPhi0_, m0_, chi0_, cosChi0_, sinChi0_, polarFactor_;
};

}  // namespace SpacialReferencing
