#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Hotine oblique Mercator, variant A (EPSG method 9812): the ellipsoid is mapped conformally onto
// the aposphere, u is measured along the initial line from the natural origin, and (u, v) are
// rotated by the rectified-to-skew angle into (northing, easting); the false easting and northing
// refer to the natural origin. forward: (latitude, longitude, h) -> (northing, easting, h);
// inverse the reverse, longitudes reduced to -pi..pi. The longitude difference from the natural
// origin is reduced to -pi..pi before use, so a longitude and the same plus 2 pi map alike.
//
// A NaN or infinite first or second input fails with the inputs in the outputs. The inverse
// latitude iteration stops at 1e-11 rad or after 100 steps; non-convergence or a result that is
// not finite (the poles, points 90 degrees from the initial line) fails with NaN in all three.
class PELMORLIB_API PelmorHotineObliqueMercator : public PelmorBase {
 public:
  PelmorHotineObliqueMercator(double latitudeOfCentre, double longitudeOfCentre, double azimuthOfInitialLine,
                              double rectifiedToSkewAngle, double scaleFactorOnInitialLine,
                              double falseEasting, double falseNorthing, double semiMajorAxis,
                              double flattening, double primeMeridian);
  PelmorHotineObliqueMercator(const PelmorHotineObliqueMercator& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorHotineObliqueMercator* clone() const override;
  PelmorHotineObliqueMercator* create() const override;

 protected:
  double phiC_, lambdaC_, alphaC_, gammaC_, kC_, e0_, n0_, a_, f_, primeMeridian_;
  double e_, e2_, rotationCos_, rotationSin_, cosGamma0_, sinGamma0_, cosPhiC_, sinPhiC_;
  double B_, A_, t0_, D_, F_, H_, G_, lambda0_, uc_;
};

}  // namespace SpacialReferencing
