#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Polar stereographic, variant A (EPSG method 9810, scale factor at the pole), written like
// PelmorObliqueStereographic with its own aspect limits (1e-12 on sin and cos of the latitude of
// origin), so that it also serves equatorial and oblique origins. forward: (latitude, longitude,
// h) -> (northing, easting, h); inverse the reverse; polar inverse longitudes are reduced to
// -pi..pi.
//
// A NaN or infinite first or second input fails with the inputs in the outputs. The latitude
// iterations stop at 1e-12 rad or after 100 steps; non-convergence or a result that is not finite
// fails with NaN in all three outputs.
class PelmorPolarStereographicVariantA : public PelmorNaturalOrigin {
 public:
  PelmorPolarStereographicVariantA(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                                   double falseEasting, double falseNorthing, double semiMajorAxis,
                                   double flattening, double primeMeridian);
  PelmorPolarStereographicVariantA(const PelmorPolarStereographicVariantA& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorPolarStereographicVariantA* clone() const override;
  PelmorPolarStereographicVariantA* create() const override;

 private:
  double e2_, e_, sinPhi0_, cosPhi0_, m0_, chi0_, cosChi0_, sinChi0_, polarFactor_;
};

}  // namespace SpacialReferencing
