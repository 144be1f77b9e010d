/*
 * Supplies the rotation for the seven parameter shift from the full sines and cosines of three
 * angles in radians. The base class stores the parameters and does the conversion; this
 * constructor replaces its identity matrices, which forward and inverse then apply.
 */
#include "PelmorLib/PelmorPositionVector7ParamTransformation.h"

#include <cmath>

namespace SpacialReferencing {

PelmorPositionVector7ParamTransformation::PelmorPositionVector7ParamTransformation(
    double tx, double ty, double tz, double rx, double ry, double rz, double ds, double sourceA,
    double sourceF, double sourcePm, double targetA, double targetF, double targetPm)
    : PelmorSevenParameterShift(tx, ty, tz, rx, ry, rz, ds, sourceA, sourceF, sourcePm, targetA, targetF,
                                targetPm) {
  // With rz a quarter turn and the other angles 0, the first row is 0, 1, 0 and the second -1, 0,
  // 0, so the vector (1, 0, 0) turns into (0, -1, 0).
  const double cx = std::cos(rx), sx = std::sin(rx);
  const double cy = std::cos(ry), sy = std::sin(ry);
  const double cz = std::cos(rz), sz = std::sin(rz);
  // Rz(rz) Ry(ry) Rx(rx), coordinate-frame sign.
  // clang-format off
  const double r[9] = {cz * cy,  cz * sy * sx + sz * cx, sz * sx - cz * sy * cx,
                       -sz * cy, cz * cx - sz * sy * sx, sz * sy * cx + cz * sx,
                       sy,       -cy * sx,               cy * cx};
  // clang-format on
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      rotation_[3 * row + col] = r[3 * row + col];
      inverseRotation_[3 * col + row] = r[3 * row + col];  // orthogonal: the inverse is the transpose
    }
  }
}

PelmorPositionVector7ParamTransformation* PelmorPositionVector7ParamTransformation::clone() const {
  return new PelmorPositionVector7ParamTransformation(*this);
}

PelmorPositionVector7ParamTransformation* PelmorPositionVector7ParamTransformation::create() const {
  return new PelmorPositionVector7ParamTransformation(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace SpacialReferencing
