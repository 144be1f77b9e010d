#pragma once

#include <memory>

#include "PelmorLib/PelmorGeodetic.h"

namespace SpacialReferencing {

// Common part of the two seven-parameter datum shifts: v' = (1 + ds) * R * v + T on earth-centred
// coordinates, and v = R^-1 * (v' - T) / (1 + ds) back. Each end whose semi-major axis is a
// number greater than 0 is geodetic (latitude, longitude, ellipsoidal height on that end's
// ellipsoid); any other end is earth-centred (X, Y, Z).
//
// Heights: a NaN height is accepted when both ends are geodetic; the position is shifted as for
// height 0 and the output height is NaN again. With an earth-centred end a NaN height fails the
// call with the inputs in the outputs. A NaN latitude or longitude fails likewise. A result that
// is not finite fails the call with NaN in all three outputs.
class PELMORLIB_API PelmorSevenParameterShift : public PelmorBase {
 public:
  ~PelmorSevenParameterShift() override;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;

  // Row-major 3x3 matrices.
  const double* rotation() const { return rotation_; }
  const double* inverseRotation() const { return inverseRotation_; }

 protected:
  // Parameters in script order: translations (m), rotations (rad), scale difference, then semi-
  // major axis, flattening and prime meridian of the source and of the target end.
  PelmorSevenParameterShift(double tx, double ty, double tz, double rx, double ry, double rz, double ds,
                            double sourceA, double sourceF, double sourcePm, double targetA, double targetF,
                            double targetPm);
  PelmorSevenParameterShift(const PelmorSevenParameterShift& other);

  double tx_, ty_, tz_, rx_, ry_, rz_, ds_;
  double sourceA_, sourceF_, sourcePm_, targetA_, targetF_, targetPm_;
  double scale_;
  double inverseScale_;
  double rotation_[9];
  double inverseRotation_[9];

 private:
  bool shift(const double* matrix, bool towardsTarget, double x1, double x2, double x3, double& y1,
             double& y2, double& y3) const;

  std::unique_ptr<PelmorGeodetic> source_;
  std::unique_ptr<PelmorGeodetic> target_;
};

}  // namespace SpacialReferencing
