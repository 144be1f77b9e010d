#pragma once

#include "projections/romania/RomanianGrid.h"

// The computing steps of the Romanian TransDatRo procedure between ETRS89 and Stereo 70: the
// oblique stereographic projection with the Stereo 70 constants (origin 46 N 25 E, scale
// 0.99975, false easting and northing 500000 m) on a given ellipsoid, a plane Helmert
// transformation and the correction grid. Each object is built on the stack for one computation.
namespace SpacialReferencing {

class Stereo_FiLa_NE {
 public:
  Stereo_FiLa_NE(double a, double inverseFlattening) : a_(a), inverseFlattening_(inverseFlattening) {}
  double northing() const { return northing_; }
  double easting() const { return easting_; }
  // Latitude and longitude in radians; returns the easting.
  double compute(double latitude, double longitude);

 private:
  double a_, inverseFlattening_;
  double northing_ = 0, easting_ = 0;
};

class Stereo_NE_FiLa {
 public:
  Stereo_NE_FiLa(double a, double inverseFlattening) : a_(a), inverseFlattening_(inverseFlattening) {}
  double latitude() const { return latitude_; }
  double longitude() const { return longitude_; }
  // Radians from metres; 0 when the latitude iteration settled (1e-6 of a second of arc), 1 when
  // it had not after 50 steps.
  int compute(double northing, double easting);

 private:
  double a_, inverseFlattening_;
  double latitude_ = 0, longitude_ = 0;
};

class Helmert2D {
 public:
  Helmert2D(double translation1, double translation2, double scalePpm, double rotationArcSeconds)
      : t1_(translation1), t2_(translation2), ppm_(scalePpm), rotation_(rotationArcSeconds) {}
  double result1() const { return r1_; }
  double result2() const { return r2_; }
  // Returns result 2.
  double compute(double x1, double x2);

 private:
  double t1_, t2_, ppm_, rotation_;
  double r1_ = 0, r2_ = 0;
};

// The parameters both directions between ETRS89 and Stereo 70 take: the correction grid, the
// Helmert offsets, scale and rotation, and the ellipsoid.
class TransDatStep {
 public:
  TransDatStep(const RomanianGrid* grid, double eastingOffset, double northingOffset, double scalePpm,
               double rotationArcSeconds, double a, double inverseFlattening)
      : grid_(grid),
        eastingOffset_(eastingOffset),
        northingOffset_(northingOffset),
        ppm_(scalePpm),
        rotation_(rotationArcSeconds),
        a_(a),
        inverseFlattening_(inverseFlattening) {}

 protected:
  const RomanianGrid* grid_;
  double eastingOffset_, northingOffset_, ppm_, rotation_, a_, inverseFlattening_;
};

// ETRS89 (degrees) to Stereo 70 (metres): projection, Helmert, grid correction.
class ETRS89Stereo70or30 : public TransDatStep {
 public:
  using TransDatStep::TransDatStep;
  double easting() const { return easting_; }
  double northing() const { return northing_; }
  // 0, or -1 when the grid gives no correction there.
  int compute(double latitudeDegrees, double longitudeDegrees);

 private:
  double easting_ = 0, northing_ = 0;
};

// Stereo 70 (metres) to ETRS89 (degrees): grid correction at the Stereo 70 point, Helmert,
// inverse projection.
class Stereo70or30ETRS89 : public TransDatStep {
 public:
  using TransDatStep::TransDatStep;
  double latitude() const { return latitude_; }
  double longitude() const { return longitude_; }
  // 0, or -1 when the grid gives no correction there or the latitude did not settle.
  int compute(double easting, double northing);

 private:
  double latitude_ = 0, longitude_ = 0;
};

}  // namespace SpacialReferencing
