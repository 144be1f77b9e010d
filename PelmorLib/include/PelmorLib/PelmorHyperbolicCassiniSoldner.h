#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Hyperbolic Cassini-Soldner (EPSG method 9833, Vanua Levu): the Cassini-Soldner northing with
// the hyperbolic correction -S^3/(6 rho nu); the inverse removes it with the published two-step
// approximation. forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse,
// longitudes not reduced. The poles fail (no finite result).
//
// A NaN or infinite first or second input fails with the inputs in the outputs; a result that is
// not finite fails with NaN in all three outputs.
class PelmorHyperbolicCassiniSoldner : public PelmorUnscaledOrigin {
 public:
  PelmorHyperbolicCassiniSoldner(double latitudeOfOrigin, double longitudeOfOrigin, double falseEasting,
                                 double falseNorthing, double semiMajorAxis, double flattening,
                                 double primeMeridian);
  PelmorHyperbolicCassiniSoldner(const PelmorHyperbolicCassiniSoldner& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorHyperbolicCassiniSoldner* clone() const override;
  PelmorHyperbolicCassiniSoldner* create() const override;

 private:
  double e2_, e1_, e_, M0_;
};

}  // namespace SpacialReferencing
