#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// The Lebanese conformal grid as a power series: the point is described by its arcs from the
// origin, S along the meridian and U along the parallel (times the scale factor), and the grid
// coordinates are polynomials in S and U with 19 coefficients of the latitude of origin. The
// scale is k0 at the origin and grows as in a stereographic projection. No false origin is
// applied (the false easting and northing are kept unused). forward: (latitude, longitude, h)
// -> (northing, easting, h); inverse the reverse, by Newton steps on both polynomials until
// both residuals are within 1e-4 m.
//
// A NaN or infinite first or second input fails with the inputs in the outputs; an inverse that
// does not reach the residual within 100 steps, or a result that is not finite, fails with NaN
// in all three outputs.
class PelmorStereographicLebanon : public PelmorNaturalOrigin {
 public:
  PelmorStereographicLebanon(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                             double falseEasting, double falseNorthing, double semiMajorAxis,
                             double flattening, double primeMeridian);
  PelmorStereographicLebanon(const PelmorStereographicLebanon& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorStereographicLebanon* clone() const override;
  PelmorStereographicLebanon* create() const override;

 private:
  void arcs(double phi, double lambda, double cubicAxis, double& S, double& U) const;
  void polynomials(double S, double U, double& northing, double& easting) const;
  void grid(double dPhi, double dLambda, double& northing, double& easting) const;

  double x_[8], y_[11];
  double e2_, nu0k_, rho0k_, ak_;
};

}  // namespace SpacialReferencing
