#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Adds a constant to the height (forward) or subtracts it (inverse); latitude and longitude are
// copied unexamined. Fails only for a NaN height, with the inputs in the outputs.
class PELMORLIB_API PelmorVerticalOffset : public PelmorBase {
 public:
  explicit PelmorVerticalOffset(double offset);
  PelmorVerticalOffset(const PelmorVerticalOffset& other) = default;

  bool forward(double x1, double x2, double h, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double h, double& y1, double& y2, double& y3) const override;
  PelmorVerticalOffset* clone() const override;
  PelmorVerticalOffset* create() const override;

  double offset() const { return offset_; }

 private:
  double offset_;
};

}  // namespace SpacialReferencing
