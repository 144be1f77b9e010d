#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// The identity between two systems that share coordinates; never fails, NaN passes through.
class PELMORLIB_API PelmorIdentical : public PelmorBase {
 public:
  PelmorIdentical() = default;
  PelmorIdentical(const PelmorIdentical& other) = default;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorIdentical* clone() const override;
  PelmorIdentical* create() const override;
};

}  // namespace SpacialReferencing
