#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Krovak oblique conic conformal (EPSG method 9819): Gaussian conformal sphere, oblique cone about
// the pseudo standard parallel. forward: (latitude, longitude, h) -> (southing, westing, h), the
// two axes growing to the south and the west; inverse the reverse, longitudes not reduced.
//
// A NaN or infinite first or second input, a pseudo standard parallel on the equator (also the
// object made by create), the cone apex and points outside the cone's domain fail with the inputs
// in the outputs. The inverse latitude iteration stops at 1e-11 rad or after 100 steps and
// answers the latitude its last step started from; a result that is not finite fails with NaN in
// all three outputs.
class PelmorKrovakObliqueConicConformal : public PelmorBase {
 public:
  PelmorKrovakObliqueConicConformal(double latitudeOfCentre, double longitudeOfOrigin,
                                    double azimuthOfInitialLine, double pseudoStandardParallel,
                                    double pseudoParallelScale, double falseEasting, double falseNorthing,
                                    double semiMajorAxis, double flattening, double primeMeridian);
  PelmorKrovakObliqueConicConformal(const PelmorKrovakObliqueConicConformal& other) = default;

  bool forward(double latitude, double longitude, double h, double& southing, double& westing,
               double& height) const override;
  bool inverse(double southing, double westing, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorKrovakObliqueConicConformal* clone() const override;
  PelmorKrovakObliqueConicConformal* create() const override;

 private:
  [[maybe_unused]] double phiC_, lambda0_, alphaC_, phiP_, kP_, fe_, fn_, a_, f_, primeMeridian_;
  double e2_, e_, B_, n_, r0_, t0_, cosAlpha_, sinAlpha_;
};

}  // namespace SpacialReferencing
