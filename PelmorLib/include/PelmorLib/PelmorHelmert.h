#pragma once

#include "PelmorLib/PelmorSevenParameterShift.h"

namespace SpacialReferencing {

// The linearised rotation (every sine replaced by its angle, every cosine by 1, products kept:
// [[1, ry rx + rz, rz rx - ry], [-rz, 1 - rz ry rx, rx + rz ry], [ry, -rx, 1]]), inverted once at
// construction by full matrix inversion (a matrix newmat finds singular throws newmat's exception
// from the constructor). Same rotation sign as PelmorPositionVector7ParamTransformation
// (coordinate frame).
class PELMORLIB_API PelmorHelmert : public PelmorSevenParameterShift {
 public:
  PelmorHelmert(double tx, double ty, double tz, double rx, double ry, double rz, double ds, double sourceA,
                double sourceF, double sourcePm, double targetA, double targetF, double targetPm);
  PelmorHelmert(const PelmorHelmert& other) = default;

  PelmorHelmert* clone() const override;
  PelmorHelmert* create() const override;
};

}  // namespace SpacialReferencing
