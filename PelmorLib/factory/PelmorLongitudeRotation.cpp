/*
 * Shifts longitudes by a fixed offset between prime meridians and registers that step in the model
 * table. Both directions run through rotate, with inverse passing the negated offset, so they
 * share the same checks and wrapping.
 */
#include "factory/PelmorLongitudeRotation.h"

#include <cmath>
#include <memory>

#include "core/NumericFunctions.h"
#include "factory/ModelTable.h"

namespace SpacialReferencing {

bool PelmorLongitudeRotation::rotate(double offset, double x1, double x2, double x3, double& y1, double& y2,
                                     double& y3) const {
  // Outputs are filled before the check so that a failure still returns the inputs. The height is
  // not checked: a NaN height passes through with a true result.
  y1 = x1;
  y2 = x2;
  y3 = x3;
  if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(offset)) return false;
  // For example, 3.0 plus an offset of 0.5 gives 3.5, which wraps to about -2.783.
  y2 = normalizeAngle(x2 + offset);
  return true;
}

bool PelmorLongitudeRotation::forward(double x1, double x2, double x3, double& y1, double& y2,
                                      double& y3) const {
  return rotate(longitudeOffset_, x1, x2, x3, y1, y2, y3);
}

bool PelmorLongitudeRotation::inverse(double x1, double x2, double x3, double& y1, double& y2,
                                      double& y3) const {
  return rotate(-longitudeOffset_, x1, x2, x3, y1, y2, y3);
}

PelmorLongitudeRotation* PelmorLongitudeRotation::clone() const { return new PelmorLongitudeRotation(*this); }

PelmorLongitudeRotation* PelmorLongitudeRotation::create() const { return new PelmorLongitudeRotation(0.0); }

namespace {

std::unique_ptr<PelmorBase> longitudeRotation(const Scripts::ModelParameters& p) {
  return std::make_unique<PelmorLongitudeRotation>(p.number("PAR_LONGITUDE_OFFSET"));
}

// Constructing this static object adds the row during static initialisation.
const Scripts::ModelRegistration kRow("MDL_LONGITUDE_ROTATION", longitudeRotation);

}  // namespace
}  // namespace SpacialReferencing
