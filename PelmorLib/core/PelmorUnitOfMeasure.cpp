#include "PelmorLib/PelmorUnitOfMeasure.h"

#include <cmath>

#include "core/Nan.h"

namespace SpacialReferencing {

PelmorUnitOfMeasure::PelmorUnitOfMeasure(double xFactor, double yFactor, double zFactor, double xOffset,
                                         double yOffset, double zOffset)
    : factor_{xFactor, yFactor, zFactor}, offset_{xOffset, yOffset, zOffset}, invertible_(true) {
  for (int i = 0; i < 3; ++i) {
    // A zero factor has no inverse (its inverse factor is infinite); non-finite values have none
    // either. The forward still maps, and fails where its result is not finite.
    if (factor_[i] == 0.0 || !std::isfinite(factor_[i]) || !std::isfinite(offset_[i])) invertible_ = false;
    inverseFactor_[i] = 1.0 / factor_[i];
    inverseOffset_[i] = -(inverseFactor_[i] * offset_[i]);
  }
}

bool PelmorUnitOfMeasure::apply(const double* factor, const double* offset, double x1, double x2, double x3,
                                double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  const double in[3] = {x1, x2, x3};
  double out[3];
  for (int i = 0; i < 3; ++i) {
    out[i] = in[i] * factor[i] + offset[i];
    // A NaN coordinate (a missing height) passes through; anything else must stay finite.
    if (!std::isnan(in[i]) && !std::isfinite(out[i])) {
      setNaN(y1, y2, y3);
      return false;
    }
  }
  copyPoint(out[0], out[1], out[2], y1, y2, y3);
  return true;
}

bool PelmorUnitOfMeasure::forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  return apply(factor_, offset_, x1, x2, x3, y1, y2, y3);
}

bool PelmorUnitOfMeasure::inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  if (!invertible_) {
    copyPoint(x1, x2, x3, y1, y2, y3);
    return false;
  }
  return apply(inverseFactor_, inverseOffset_, x1, x2, x3, y1, y2, y3);
}

PelmorUnitOfMeasure* PelmorUnitOfMeasure::clone() const { return new PelmorUnitOfMeasure(*this); }

PelmorUnitOfMeasure* PelmorUnitOfMeasure::create() const {
  return new PelmorUnitOfMeasure(1.0, 1.0, 1.0, 0.0, 0.0, 0.0);
}

}  // namespace SpacialReferencing
