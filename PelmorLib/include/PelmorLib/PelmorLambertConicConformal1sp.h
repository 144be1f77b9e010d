#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Lambert conic conformal with one standard parallel (the latitude of origin) and a scale factor
// on it (EPSG method 9801, IOGP Guidance Note 7-2). forward: (latitude, longitude, h) ->
// (northing, easting, h); inverse the reverse. Longitudes are in the reference of the longitude
// of origin (the prime meridian is kept, not applied); inverse longitudes are not reduced.
// Southern cones (latitude of origin below 0) are handled like northern ones. The inverse takes
// the direction 0 on the apex's parallel (d = 0), iterates the latitude to 1e-11 rad and gives
// the longitude of origin at the north pole.
//
// A NaN first or second input fails with the inputs in the outputs; so does a result with an
// infinity (the pole away from the apex). NaN results are returned with success. A latitude
// iteration unsettled after 100 steps fails with NaN in all three outputs.
class PelmorLambertConicConformal1sp : public PelmorNaturalOrigin {
 public:
  PelmorLambertConicConformal1sp(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                                 double falseEasting, double falseNorthing, double semiMajorAxis,
                                 double flattening, double primeMeridian);
  PelmorLambertConicConformal1sp(const PelmorLambertConicConformal1sp& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorLambertConicConformal1sp* clone() const override;
  PelmorLambertConicConformal1sp* create() const override;

 private:
  double e2_, e_, m0_, t0_, n_, F_, r0_;
};

}  // namespace SpacialReferencing
