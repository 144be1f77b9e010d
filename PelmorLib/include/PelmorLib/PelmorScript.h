#pragma once

#include <string>

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Keeps a script text and passes points through unchanged; it neither parses nor runs the text.
// A NaN in any of the three coordinates fails the call (the inputs are still copied).
class PELMORLIB_API PelmorScript : public PelmorBase {
 public:
  // A null text is kept as the empty text.
  explicit PelmorScript(const char* script);
  PelmorScript(const PelmorScript& other) = default;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorScript* clone() const override;
  PelmorScript* create() const override;

  const std::string& script() const { return script_; }

 private:
  std::string script_;
};

}  // namespace SpacialReferencing
