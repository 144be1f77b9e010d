/*
 * Turns, scales and shifts a plane position, and copies the height through. forward and inverse
 * share the coefficients a_, b_ and q_, computed once in the constructor. A NaN position is
 * refused and returned as given; a result that is not finite sets the height to NaN as well.
 */
#include "PelmorLib/PelmorGridPlaneLocalization.h"

#include <cmath>

#include "core/Nan.h"

namespace SpacialReferencing {

// q_ is the squared scale written out, equal to a_ * a_ + b_ * b_: a scaleDifference of 0.5 gives
// 2.5 * 0.5 + 1 = 2.25, which is 1.5 squared.
PelmorGridPlaneLocalization::PelmorGridPlaneLocalization(double northingOffset, double eastingOffset,
                                                         double rotationAngle, double scaleDifference)
    : northingOffset_(northingOffset),
      eastingOffset_(eastingOffset),
      rotationAngle_(rotationAngle),
      scaleDifference_(scaleDifference),
      a_((1.0 + scaleDifference) * std::cos(rotationAngle)),
      b_((1.0 + scaleDifference) * std::sin(rotationAngle)),
      q_((scaleDifference + 2.0) * scaleDifference + 1.0) {}

bool PelmorGridPlaneLocalization::forward(double n, double e, double h, double& y1, double& y2,
                                          double& y3) const {
  copyPoint(n, e, h, y1, y2, y3);
  if (std::isnan(n) || std::isnan(e)) return false;
  const double n2 = a_ * n + northingOffset_ - b_ * e;
  const double e2 = b_ * n + a_ * e + eastingOffset_;
  if (!finite2(n2, e2)) {
    setNaN(y1, y2, y3);
    return false;
  }
  y1 = n2;
  y2 = e2;
  return true;
}

bool PelmorGridPlaneLocalization::inverse(double n, double e, double h, double& y1, double& y2,
                                          double& y3) const {
  copyPoint(n, e, h, y1, y2, y3);
  if (std::isnan(n) || std::isnan(e)) return false;
  const double w = n - northingOffset_;
  const double v = e - eastingOffset_;
  // With a scaleDifference of -1 this is 0 / 0, and the check below turns it into a failure.
  const double n1 = (b_ * v + a_ * w) / q_;
  const double e1 = (a_ * v - b_ * w) / q_;
  if (!finite2(n1, e1)) {
    setNaN(y1, y2, y3);
    return false;
  }
  y1 = n1;
  y2 = e1;
  return true;
}

PelmorGridPlaneLocalization* PelmorGridPlaneLocalization::clone() const {
  return new PelmorGridPlaneLocalization(*this);
}

PelmorGridPlaneLocalization* PelmorGridPlaneLocalization::create() const {
  return new PelmorGridPlaneLocalization(0, 0, 0, 0);
}

}  // namespace SpacialReferencing
