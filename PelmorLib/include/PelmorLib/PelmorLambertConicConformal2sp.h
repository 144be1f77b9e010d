#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Lambert conic conformal with two standard parallels and a false origin (EPSG method 9802).
// forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse, with the
// longitude reduced to -pi..pi. The prime meridian is kept, not applied.
//
// A NaN first or second input fails with the inputs in the outputs; so does a result with an
// infinity (the pole away from the apex). NaN results are returned with success. The latitude
// iteration stops at 1e-12 rad; unsettled after 100 steps it fails with NaN in all three outputs.
class PelmorLambertConicConformal2sp : public PelmorBase {
 public:
  PelmorLambertConicConformal2sp(double latitudeOfFalseOrigin, double longitudeOfFalseOrigin,
                                 double firstStandardParallel, double secondStandardParallel,
                                 double eastingAtFalseOrigin, double northingAtFalseOrigin,
                                 double semiMajorAxis, double flattening, double primeMeridian);
  PelmorLambertConicConformal2sp(const PelmorLambertConicConformal2sp& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorLambertConicConformal2sp* clone() const override;
  PelmorLambertConicConformal2sp* create() const override;

 private:
  [[maybe_unused]] double phiF_, lambdaF_, phi1_, phi2_, eF_, nF_, a_, f_, primeMeridian_;
  double e2_, e_, m1_, m2_, t1_, t2_, tF_, n_, F_, rF_;
};

}  // namespace SpacialReferencing
