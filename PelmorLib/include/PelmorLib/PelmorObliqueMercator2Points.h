#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Hotine oblique Mercator with the initial line through two points (Snyder, "Map Projections: A
// Working Manual", 1987, eqs. 9-15 to 9-24): the azimuth and the natural origin follow from the
// points; u is measured from the natural origin and (u, v) are rotated by the azimuth at the
// centre. forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse,
// longitudes reduced to -pi..pi. When the two longitudes are more than pi apart the second is
// moved by 2 pi (the moved value is kept). The longitude difference is reduced to -pi..pi; u
// comes from the arctangent of a quotient (it folds beyond a quarter turn from the natural
// origin's meridian); the poles map to u = A phi / B.
//
// Failures as PelmorHotineObliqueMercator.
class PelmorObliqueMercator2Points : public PelmorBase {
 public:
  PelmorObliqueMercator2Points(double latitudeOfCentre, double latitudeOfFirstPoint,
                               double longitudeOfFirstPoint, double latitudeOfSecondPoint,
                               double longitudeOfSecondPoint, double scaleFactorOnInitialLine,
                               double eastingAtCentre, double northingAtCentre, double semiMajorAxis,
                               double flattening, double primeMeridian);
  PelmorObliqueMercator2Points(const PelmorObliqueMercator2Points& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorObliqueMercator2Points* clone() const override;
  PelmorObliqueMercator2Points* create() const override;

 private:
  [[maybe_unused]] double phiC_, phi1_, lambda1_, phi2_, lambda2_, kC_, eC_, nC_, a_, f_, primeMeridian_;
  double e_, e2_, cosAlpha_, sinAlpha_, B_, A_, E_, lambda0_, cosGamma0_, sinGamma0_;
};

}  // namespace SpacialReferencing
