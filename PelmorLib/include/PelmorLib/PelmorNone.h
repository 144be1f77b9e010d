#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// The model for "no transformation": passes every point through and reports every call as
// failed, so a caller never mistakes it for a real conversion.
class PELMORLIB_API PelmorNone : public PelmorBase {
 public:
  PelmorNone() = default;
  PelmorNone(const PelmorNone& other) = default;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorNone* clone() const override;
  PelmorNone* create() const override;
};

}  // namespace SpacialReferencing
