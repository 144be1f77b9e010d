#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// The two-parallel Lambert conic conformal computed through t = sqrt(X) of the Belgian
// formulation. It applies no extra grid rotation: for equal parameters it gives the grid
// coordinates of PelmorLambertConicConformal2sp (not those of EPSG method 9803).
// forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse (longitude not
// reduced).
//
// A NaN first or second input, a latitude at a pole and a result with an infinity fail with the
// inputs in the outputs; NaN results are returned with success. The inverse latitude iteration
// stops at 1e-12 rad or after 20 steps with the latitude reached.
class PelmorLambertConicConformal2spBelgium : public PelmorBase {
 public:
  PelmorLambertConicConformal2spBelgium(double latitudeOfFalseOrigin, double longitudeOfFalseOrigin,
                                        double firstStandardParallel, double secondStandardParallel,
                                        double eastingAtFalseOrigin, double northingAtFalseOrigin,
                                        double semiMajorAxis, double flattening, double primeMeridian);
  PelmorLambertConicConformal2spBelgium(const PelmorLambertConicConformal2spBelgium& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorLambertConicConformal2spBelgium* clone() const override;
  PelmorLambertConicConformal2spBelgium* create() const override;

 private:
  double conformalT(double sinPhi) const;

  [[maybe_unused]] double phiF_, lambdaF_, phi1_, phi2_, eF_, nF_, a_, f_, primeMeridian_;
  double e2_, e_, m1_, m2_, n_, F_, rF_;
};

}  // namespace SpacialReferencing
