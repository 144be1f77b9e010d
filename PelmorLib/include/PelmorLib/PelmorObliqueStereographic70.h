#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Oblique stereographic (EPSG method 9809, "double stereographic"; PROJ "sterea"): the ellipsoid
// is mapped conformally onto the Gauss sphere of radius sqrt(rho0 nu0) and the sphere is projected
// stereographically from the origin. Used for the Romanian Stereo 70 and similar grids.
// forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse, longitudes
// not reduced.
//
// A NaN first or second input fails with the inputs in the outputs, and so does every inverse of
// a polar origin and a result with an infinity; NaN results (the poles themselves, where
// (w - 1)/(w + 1) is inf/inf) are returned with success. The inverse latitude iteration stops at
// 1e-12 rad; unsettled after 100 steps it fails with NaN in all three outputs.
class PelmorObliqueStereographic70 : public PelmorNaturalOrigin {
 public:
  PelmorObliqueStereographic70(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                               double falseEasting, double falseNorthing, double semiMajorAxis,
                               double flattening, double primeMeridian);
  PelmorObliqueStereographic70(const PelmorObliqueStereographic70& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorObliqueStereographic70* clone() const override;
  PelmorObliqueStereographic70* create() const override;

 private:
  double e_, e2_, sinChi0_, cosChi0_, R_, n_, c_;
};

}  // namespace SpacialReferencing
