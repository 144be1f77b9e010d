/*
 * Refuses each point in both directions: the coordinates are copied through, but the result is
 * false, so callers must look at the return value and not at the numbers.
 */
#include "PelmorLib/PelmorNone.h"

#include "core/Nan.h"

namespace SpacialReferencing {

bool PelmorNone::forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  return false;
}

bool PelmorNone::inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  return false;
}

PelmorNone* PelmorNone::clone() const { return new PelmorNone(*this); }

PelmorNone* PelmorNone::create() const { return new PelmorNone(); }

}  // namespace SpacialReferencing
