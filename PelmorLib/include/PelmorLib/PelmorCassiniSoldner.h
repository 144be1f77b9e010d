#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Cassini-Soldner (EPSG method 9806): meridian arc to e^6, forward series in A to A^5, footpoint
// latitude in e1 to e1^4, inverse series in D to D^5. forward: (latitude, longitude, h) ->
// (northing, easting, h); inverse the reverse, longitudes not reduced. Near the poles (cos phi
// not above 1.57e-7) tan phi is taken as 0 and the inverse longitude as 0.
//
// A NaN or infinite first or second input fails with the inputs in the outputs; a result that is
// not finite fails with NaN in all three outputs.
class PelmorCassiniSoldner : public PelmorUnscaledOrigin {
 public:
  PelmorCassiniSoldner(double latitudeOfOrigin, double longitudeOfOrigin, double falseEasting,
                       double falseNorthing, double semiMajorAxis, double flattening, double primeMeridian);
  PelmorCassiniSoldner(const PelmorCassiniSoldner& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorCassiniSoldner* clone() const override;
  PelmorCassiniSoldner* create() const override;

 private:
  double e2_, e1_, e_, M0_;
};

}  // namespace SpacialReferencing
