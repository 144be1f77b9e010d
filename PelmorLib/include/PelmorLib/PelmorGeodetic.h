#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Earth-centred (X, Y, Z) <-> geodetic (latitude, longitude, ellipsoidal height) on one
// ellipsoid, longitudes counted from a prime meridian given in radians east of Greenwich.
//
// forward: earth-centred to geodetic by Borkowski's closed form (K. M. Borkowski, "Accurate
// algorithms to transform geocentric to geodetic coordinates", Bull. Géod. 63, 1989), no
// iteration; the longitude comes back in -pi..pi. inverse: geodetic to earth-centred. On the
// polar axis (X = Y = 0) the latitude is +-pi/2 and the longitude 0. From 100 km below the
// surface to 10 000 km above it the round trip with PROJ's cart conversion closes to 1e-11 rad and
// 0.1 mm.
//
// Neither direction fails: NaN or infinite inputs give what the arithmetic gives (NaN outputs
// for the most part) and a successful call; callers test the results.
class PELMORLIB_API PelmorGeodetic : public PelmorBase {
 public:
  // semiMajorAxis in metres, flattening f itself (not 1/f), prime meridian in radians.
  PelmorGeodetic(double semiMajorAxis, double flattening, double primeMeridianLongitude);
  PelmorGeodetic(const PelmorGeodetic& other) = default;

  bool forward(double x, double y, double z, double& latitude, double& longitude,
               double& height) const override;
  bool inverse(double latitude, double longitude, double height, double& x, double& y,
               double& z) const override;
  PelmorGeodetic* clone() const override;
  // WGS 84 with the Greenwich meridian.
  PelmorGeodetic* create() const override;

  double semiMajorAxis() const { return a_; }
  double flattening() const { return f_; }
  double primeMeridian() const { return primeMeridian_; }

 private:
  double a_;
  double b_;
  double f_;
  double primeMeridian_;
  double e2_;
};

}  // namespace SpacialReferencing
