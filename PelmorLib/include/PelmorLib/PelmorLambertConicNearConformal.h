#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Lambert conic near-conformal (EPSG method 9817): the meridional arc as a series in the third
// flattening to sin 8phi, the cone radius reduced by the cubic term A M^3. forward: (latitude,
// longitude, h) -> (northing, easting, h); inverse the reverse, solving the cubic and the arc by a
// fixed number of Newton and fixed-point steps; the cone angle by the arctangent of E'/d (no
// quadrant correction); inverse longitudes are reduced to -pi..pi. A latitude of origin on or
// south of the equator gives the origin radius -1 and meaningless coordinates.
//
// A NaN first or second input fails with the inputs in the outputs; a result with an infinity
// fails the same way; NaN results are returned with success.
class PelmorLambertConicNearConformal : public PelmorNaturalOrigin {
 public:
  PelmorLambertConicNearConformal(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                                  double falseEasting, double falseNorthing, double semiMajorAxis,
                                  double flattening, double primeMeridian);
  PelmorLambertConicNearConformal(const PelmorLambertConicNearConformal& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorLambertConicNearConformal* clone() const override;
  PelmorLambertConicNearConformal* create() const override;

 private:
  double arc(double phi) const;

  double e2_, e_, n_, rho0_, nu0_, A_, eta_, eta2_, arcA_, arcB_, arcC_, arcD_, arcE_, r0_, s0_;
};

}  // namespace SpacialReferencing
