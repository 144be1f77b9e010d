#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Lambert azimuthal equal-area on a sphere of radius semiMajorAxis (the flattening is kept,
// not used). forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse,
// longitudes reduced to -pi..pi.
//
// A NaN or infinite first or second input fails with the inputs in the outputs; a result that
// is not finite fails with NaN in all three outputs.
class PelmorLambertAzimuthalEqualAreaSpherical : public PelmorUnscaledOrigin {
 public:
  PelmorLambertAzimuthalEqualAreaSpherical(double sphericalLatitudeOfOrigin,
                                           double sphericalLongitudeOfOrigin, double falseEasting,
                                           double falseNorthing, double semiMajorAxis, double flattening,
                                           double primeMeridian);
  PelmorLambertAzimuthalEqualAreaSpherical(const PelmorLambertAzimuthalEqualAreaSpherical& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorLambertAzimuthalEqualAreaSpherical* clone() const override;
  PelmorLambertAzimuthalEqualAreaSpherical* create() const override;

 private:
  double sinPhi0_, cosPhi0_;
};

}  // namespace SpacialReferencing
