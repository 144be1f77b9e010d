#pragma once

#include "PelmorLib/PelmorSevenParameterShift.h"

namespace SpacialReferencing {

// The exact rotation R = Rz(rz) Ry(ry) Rx(rx) of sines and cosines, inverted by transposition.
// The rotation sign is that of the coordinate-frame convention (EPSG method 9607): for small
// angles R = [[1, rz, -ry], [-rz, 1, rx], [ry, -rx, 1]]. Parameters of the position-vector
// convention (EPSG 9606, PROJ's default, cs2cs +towgs84) need their rotations negated.
class PELMORLIB_API PelmorPositionVector7ParamTransformation : public PelmorSevenParameterShift {
 public:
  PelmorPositionVector7ParamTransformation(double tx, double ty, double tz, double rx, double ry, double rz,
                                           double ds, double sourceA, double sourceF, double sourcePm,
                                           double targetA, double targetF, double targetPm);
  PelmorPositionVector7ParamTransformation(const PelmorPositionVector7ParamTransformation& other) = default;

  PelmorPositionVector7ParamTransformation* clone() const override;
  // All thirteen parameters 0: earth-centred at both ends, the identity.
  PelmorPositionVector7ParamTransformation* create() const override;
};

}  // namespace SpacialReferencing
