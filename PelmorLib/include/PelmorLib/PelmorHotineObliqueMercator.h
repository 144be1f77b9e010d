#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// The constants of an initial line given by its centre and azimuth, as the variant A and B
// classes derive them (plain data; the formulas live in the library).
struct ObliqueMercatorLine {
  ObliqueMercatorLine(double phiC, double lambdaC, double alphaC, double gammaC, double kC, double a, double f);
  double e = 0, e2 = 0, rotationCos = 0, rotationSin = 0, cosGamma0 = 0, sinGamma0 = 0, cosPhiC = 0, sinPhiC = 0;
  double B = 0, A = 0, t0 = 0, D = 0, F = 0, H = 0, G = 0, lambda0 = 0, uc = 0;
};

// Hotine oblique Mercator, variant A (EPSG method 9812): the ellipsoid is mapped conformally onto
// the aposphere, u is measured along the initial line from the natural origin, and (u, v) are
// rotated by the rectified-to-skew angle into (northing, easting); the false easting and northing
// refer to the natural origin. forward: (latitude, longitude, h) -> (northing, easting, h);
// inverse the reverse, longitudes reduced to -pi..pi. The longitude difference from the natural
// origin is reduced to -pi..pi before use, so a longitude and the same plus 2 pi map alike.
//
// A NaN first or second input fails with the inputs in the outputs, as does a result with an
// infinity; NaN results (the poles) are returned with success. The inverse latitude iteration
// stops at 1e-11 rad; unsettled after 100 steps it fails with NaN in all three outputs.
class PelmorHotineObliqueMercator : public PelmorBase {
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

 private:
  [[maybe_unused]] double phiC_, lambdaC_, alphaC_, gammaC_, kC_, e0_, n0_, a_, f_, primeMeridian_;
  ObliqueMercatorLine line_;
};

}  // namespace SpacialReferencing
