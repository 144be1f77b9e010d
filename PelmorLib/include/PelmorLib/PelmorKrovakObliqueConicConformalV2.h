#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Krovak Modified (EPSG method 1042): the Krovak projection followed by the fixed polynomial
// correction of the S-JTSK/05 grid (reference point X0 = 1089000 m, Y0 = 654000 m; the constants
// are in metres, so the ellipsoid must be in metres). Axes and failures as the plain class.
// Exported for programs that construct it directly; every argument defaults to 0.
//
// A NaN or infinite first or second input, a pseudo standard parallel on the equator (also the
// object made by create), the cone apex and points outside the cone's domain fail with the inputs
// in the outputs. The inverse latitude iteration stops at 1e-11 rad or after 100 steps and
// answers the latitude its last step started from; a result that is not finite fails with NaN in
// all three outputs.
class PELMORLIB_API PelmorKrovakObliqueConicConformalV2 : public PelmorBase {
 public:
  PelmorKrovakObliqueConicConformalV2(double latitudeOfCentre = 0, double longitudeOfOrigin = 0,
                                      double azimuthOfInitialLine = 0, double pseudoStandardParallel = 0,
                                      double pseudoParallelScale = 0, double falseEasting = 0,
                                      double falseNorthing = 0, double semiMajorAxis = 0,
                                      double flattening = 0, double primeMeridian = 0);
  ~PelmorKrovakObliqueConicConformalV2() override;
  PelmorKrovakObliqueConicConformalV2& operator=(const PelmorKrovakObliqueConicConformalV2& other) = default;
  PelmorKrovakObliqueConicConformalV2(const PelmorKrovakObliqueConicConformalV2& other) = default;

  bool forward(double latitude, double longitude, double h, double& southing, double& westing,
               double& height) const override;
  bool inverse(double southing, double westing, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorKrovakObliqueConicConformalV2* clone() const override;
  PelmorKrovakObliqueConicConformalV2* create() const override;

 private:
  [[maybe_unused]] double phiC_, lambda0_, alphaC_, phiP_, kP_, fe_, fn_, a_, f_, primeMeridian_;
  double e2_, e_, B_, n_, r0_, t0_, cosAlpha_, sinAlpha_;
};

}  // namespace SpacialReferencing
