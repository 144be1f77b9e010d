/*
 * Stores a script text but does not run it on points: both directions copy the coordinates and
 * return true unless one of them is NaN. A null script is kept as an empty string.
 */
#include "PelmorLib/PelmorScript.h"

#include <cmath>

#include "core/Nan.h"

namespace SpacialReferencing {

PelmorScript::PelmorScript(const char* script) : script_(script != nullptr ? script : "") {}

bool PelmorScript::forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  return !std::isnan(x1) && !std::isnan(x2) && !std::isnan(x3);
}

bool PelmorScript::inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  return forward(x1, x2, x3, y1, y2, y3);
}

PelmorScript* PelmorScript::clone() const { return new PelmorScript(*this); }

PelmorScript* PelmorScript::create() const { return new PelmorScript(""); }

}  // namespace SpacialReferencing
