#include "PelmorLib/PelmorHelmert.h"

#include "core/MatrixInversion.h"

namespace SpacialReferencing {

PelmorHelmert::PelmorHelmert(double tx, double ty, double tz, double rx, double ry, double rz, double ds,
                             double sourceA, double sourceF, double sourcePm, double targetA, double targetF,
                             double targetPm)
    : PelmorSevenParameterShift(tx, ty, tz, rx, ry, rz, ds, sourceA, sourceF, sourcePm, targetA, targetF,
                                targetPm) {
  // Rz Ry Rx with every sine replaced by its angle and every cosine by 1.
  // clang-format off
  const double r[9] = {1.0, ry * rx + rz,       rz * rx - ry,
                       -rz, 1.0 - rz * ry * rx, rx + rz * ry,
                       ry,  -rx,                1.0};
  // clang-format on
  for (int i = 0; i < 9; ++i) rotation_[i] = r[i];
  // A matrix newmat cannot invert throws out of the constructor: no object is made.
  invert3x3(r, inverseRotation_);
}

PelmorHelmert* PelmorHelmert::clone() const { return new PelmorHelmert(*this); }

PelmorHelmert* PelmorHelmert::create() const {
  return new PelmorHelmert(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace SpacialReferencing
