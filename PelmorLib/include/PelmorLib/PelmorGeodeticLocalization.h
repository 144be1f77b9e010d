#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Fits a local grid (or a local datum) to a geodetic system around one evaluation point.
//
// forward: the source geodetic position is projected onto the tangent plane of the evaluation
// point by the ellipsoidal stereographic projection (scale 1 at the point, no false origin; the
// oblique, equatorial and polar aspects of Snyder, "Map Projections: A Working Manual", 1987,
// pp. 160-162), moved by the similarity N' = N0 + c N + d E, E' = E0 + c E - d N with
// c = (1 + s) cos(theta), d = (1 + s) sin(theta), and, when a target ellipsoid is given,
// projected back onto it from the same point. Heights: h' = h + dh + N tan(aN) + E tan(aE) with
// the plane coordinates before the similarity; a NaN height stays NaN without failing.
// inverse undoes the steps in reverse order.
//
// An end whose semi-major axis is NaN or not above 0 has no ellipsoid. The source ellipsoid is
// required (without it every call fails); without a target the forward output and the inverse
// input are plane coordinates (northing, easting).
//
// Failures: a NaN or infinite latitude/longitude (northing/easting) or an infinite height fails
// with the inputs in the outputs. The latitude iterations stop at 1e-12 rad or after 100 steps;
// a result that did not converge or is not finite fails with NaN in all three outputs.
class PELMORLIB_API PelmorGeodeticLocalization : public PelmorBase {
 public:
  // The eight numbers of one end's stereographic projection from the evaluation point.
  struct StereographicEllipsoid {
    double e2 = -1.0;  // -1: no ellipsoid at this end
    double cosChi0 = 0.0;
    double sinChi0 = 0.0;
    double chi0 = 0.0;  // conformal latitude of the evaluation point, 0 at a pole
    double cosPhi0 = 0.0;
    double sinPhi0 = 0.0;
    double m0 = 0.0;
    double e = 0.0;
  };

  PelmorGeodeticLocalization(double latitudeOffset, double longitudeOffset, double rotationAngle,
                             double scaleDifference, double evaluationNorthing, double evaluationEasting,
                             double verticalOffset, double inclinationNorthing, double inclinationEasting,
                             double sourceSemiMajorAxis, double sourceFlattening, double sourcePrimeMeridian,
                             double targetSemiMajorAxis, double targetFlattening, double targetPrimeMeridian);
  PelmorGeodeticLocalization(const PelmorGeodeticLocalization& other) = default;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorGeodeticLocalization* clone() const override;
  // Fifteen zeros: no ellipsoid at either end, every call fails.
  PelmorGeodeticLocalization* create() const override;

  // The two projection steps, for either end's ellipsoid. Both fail only on a NaN or infinite
  // input (outputs then equal the inputs) or, for the inverse, when the latitude does not
  // converge (outputs NaN).
  bool stereographicToPlane(double a, const StereographicEllipsoid& ellipsoid, double latitude,
                            double longitude, double& northing, double& easting) const;
  bool stereographicToGeodetic(double a, const StereographicEllipsoid& ellipsoid, double northing,
                               double easting, double& latitude, double& longitude) const;

 private:
  StereographicEllipsoid makeEllipsoid(double a, double f) const;

  [[maybe_unused]] double latitudeOffset_, longitudeOffset_, rotationAngle_, scaleDifference_,
      evaluationNorthing_, evaluationEasting_, verticalOffset_, inclinationNorthing_, inclinationEasting_;
  [[maybe_unused]] double sourceA_, sourceF_, sourcePm_, targetA_, targetF_, targetPm_;
  double c_, d_, slopeNorthing_, slopeEasting_;
  StereographicEllipsoid source_;
  StereographicEllipsoid target_;
};

}  // namespace SpacialReferencing
