#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// The one-parallel Lambert conic conformal with its second grid axis growing to the west (EPSG
// method 9826). forward: (latitude, longitude, h) -> (northing, westing, h); inverse the reverse.
// The false easting is the westing at the origin. The inverse runs 20 latitude steps, which
// settle far below 1e-12 rad for any terrestrial ellipsoid; longitudes are not reduced.
//
// The direction is atan(w/d), plus pi where d < 0, and 0 on the apex's parallel (d = 0).
//
// A NaN first or second input fails with the inputs in the outputs; so does a result with an
// infinity (the pole away from the apex). NaN results are returned with success.
class PelmorLambertConicConformalWestOrientated : public PelmorBase {
 public:
  PelmorLambertConicConformalWestOrientated(double latitudeOfOrigin, double longitudeOfOrigin,
                                            double scaleFactor, double falseWesting, double falseNorthing,
                                            double semiMajorAxis, double flattening, double primeMeridian);
  PelmorLambertConicConformalWestOrientated(const PelmorLambertConicConformalWestOrientated& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& westing,
               double& height) const override;
  bool inverse(double northing, double westing, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorLambertConicConformalWestOrientated* clone() const override;
  PelmorLambertConicConformalWestOrientated* create() const override;

 private:
  [[maybe_unused]] double phi0_, lambda0_, k0_, fw_, fn_, a_, f_, primeMeridian_;
  double e2_, e_, sinPhi0_, m0_, t0_, n_, F_, r0_;
};

}  // namespace SpacialReferencing
