#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Plane similarity between two grids: N' = a N - b E + N0, E' = b N + a E + E0 with
// a = (1 + m) cos(alpha), b = (1 + m) sin(alpha). The height is copied, NaN included.
// A NaN northing or easting fails with the inputs in the outputs; a result that is not finite
// (for instance m = -1 in inverse) fails with NaN in all three.
class PELMORLIB_API PelmorGridPlaneLocalization : public PelmorBase {
 public:
  PelmorGridPlaneLocalization(double northingOffset, double eastingOffset, double rotationAngle,
                              double scaleDifference);
  PelmorGridPlaneLocalization(const PelmorGridPlaneLocalization& other) = default;

  bool forward(double n, double e, double h, double& y1, double& y2, double& y3) const override;
  bool inverse(double n, double e, double h, double& y1, double& y2, double& y3) const override;
  PelmorGridPlaneLocalization* clone() const override;
  // All parameters 0: the identity.
  PelmorGridPlaneLocalization* create() const override;

 private:
  [[maybe_unused]] double northingOffset_, eastingOffset_, rotationAngle_, scaleDifference_;
  double a_, b_, q_;
};

}  // namespace SpacialReferencing
