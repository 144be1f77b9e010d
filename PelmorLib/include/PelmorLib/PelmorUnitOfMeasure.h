#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Per-axis scale and offset: forward y = x * factor + offset, inverse y = (x - offset) / factor,
// each coordinate on its own. A NaN coordinate (a missing height) stays NaN and does not fail the
// call. A factor that is 0 or not finite, or an offset that is not finite, leaves no inverse:
// inverse fails with the inputs in the outputs, while forward still maps (a zero factor gives
// the offset). Any other coordinate whose result is not finite fails the call with NaN in all
// three outputs.
class PELMORLIB_API PelmorUnitOfMeasure : public PelmorBase {
 public:
  PelmorUnitOfMeasure(double xFactor, double yFactor, double zFactor, double xOffset, double yOffset,
                      double zOffset);
  PelmorUnitOfMeasure(const PelmorUnitOfMeasure& other) = default;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorUnitOfMeasure* clone() const override;
  // Factors 1 and offsets 0.
  PelmorUnitOfMeasure* create() const override;

 private:
  bool apply(const double* factor, const double* offset, double x1, double x2, double x3, double& y1,
             double& y2, double& y3) const;

  double factor_[3];
  double offset_[3];
  double inverseFactor_[3];
  double inverseOffset_[3];
  bool invertible_;
};

}  // namespace SpacialReferencing
