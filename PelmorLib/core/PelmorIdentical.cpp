/*
 * Passes each point through unchanged in both directions and reports success, even for NaN
 * coordinates, because nothing here checks the input. It keeps the place of a step that changes
 * nothing.
 */
#include "PelmorLib/PelmorIdentical.h"

#include "core/Nan.h"

namespace SpacialReferencing {

bool PelmorIdentical::forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  return true;
}

bool PelmorIdentical::inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  return true;
}

PelmorIdentical* PelmorIdentical::clone() const { return new PelmorIdentical(*this); }

PelmorIdentical* PelmorIdentical::create() const { return new PelmorIdentical(); }

}  // namespace SpacialReferencing
