#pragma once
// Positions of one coordinate system as WGS-84 earth-centred X, Y, Z: the one converter the
// surface engine and the point models share. Copies share the two systems' transformations.

#include "Coordinates/Systems/CoordinateSystem.h"

namespace CS {

class EcefConverter {
 public:
  // A system of type 0 (unknown) or with the WGS-84 id reads its input as WGS-84 latitude and
  // longitude in degrees and height; a system with the earth-centred id passes it through.
  explicit EcefConverter(const CoordinateSystem& source);

  // False when a transformation fails; the outputs are then NaN.
  bool ToXYZ(double first, double second, double third, double& x, double& y, double& z) const;

  const CoordinateSystem& GetSourceSystem() const { return sourceSystem_; }

 private:
  CoordinateSystem sourceSystem_;
  CoordinateSystem ecefSystem_;
};

}  // namespace CS
