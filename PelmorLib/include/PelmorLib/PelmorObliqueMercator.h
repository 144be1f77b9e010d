#pragma once

#include "PelmorLib/PelmorHotineObliqueMercator.h"

namespace SpacialReferencing {

// Hotine oblique Mercator, variant B (EPSG method 9815): as PelmorHotineObliqueMercator, but u is
// measured from the projection centre and the easting and northing at the centre are given; u
// and the inverse's W come from the arctangent of their quotient (not atan2). The poles fail with
// the inputs in the outputs; other failures as the variant A class.
class PelmorObliqueMercator : public PelmorBase {
 public:
  PelmorObliqueMercator(double latitudeOfCentre, double longitudeOfCentre, double azimuthOfInitialLine,
                        double rectifiedToSkewAngle, double scaleFactorOnInitialLine, double eastingAtCentre,
                        double northingAtCentre, double semiMajorAxis, double flattening,
                        double primeMeridian);
  PelmorObliqueMercator(const PelmorObliqueMercator& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorObliqueMercator* clone() const override;
  PelmorObliqueMercator* create() const override;

 private:
  [[maybe_unused]] double phiC_, lambdaC_, alphaC_, gammaC_, kC_, eC_, nC_, a_, f_, primeMeridian_;
  ObliqueMercatorLine line_;
};

}  // namespace SpacialReferencing
