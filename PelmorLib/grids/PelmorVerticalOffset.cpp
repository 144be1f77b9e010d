/*
 * Adds a constant offset to the height going forward and subtracts it going back; the first two
 * coordinates pass through unchanged and no grid file is involved.
 */
#include "PelmorLib/PelmorVerticalOffset.h"

#include <cmath>
#include <memory>

#include "core/Nan.h"
#include "factory/ModelTable.h"

namespace SpacialReferencing {

PelmorVerticalOffset::PelmorVerticalOffset(double offset) : offset_(offset) {}

bool PelmorVerticalOffset::forward(double x1, double x2, double h, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, h, y1, y2, y3);
  // A missing height is NaN, and the sum would be NaN too, so the point is refused instead of
  // reported as transformed.
  if (std::isnan(h)) return false;
  // With an offset of 0.5, a height of 100 becomes 100.5, and inverse returns it to 100.
  y3 = offset_ + h;
  return true;
}

bool PelmorVerticalOffset::inverse(double x1, double x2, double h, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, h, y1, y2, y3);
  if (std::isnan(h)) return false;
  y3 = h - offset_;
  return true;
}

PelmorVerticalOffset* PelmorVerticalOffset::clone() const { return new PelmorVerticalOffset(*this); }

PelmorVerticalOffset* PelmorVerticalOffset::create() const { return new PelmorVerticalOffset(0.0); }

namespace {

std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  return std::make_unique<PelmorVerticalOffset>(p.number("PAR_VERTICAL_OFFSET"));
}

const Scripts::ModelRegistration kRow("MDL_VERTICAL_OFFSET", build);

}  // namespace
}  // namespace SpacialReferencing
