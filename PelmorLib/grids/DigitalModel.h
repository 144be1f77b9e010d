#pragma once

#include "grids/ShiftGrid.h"

namespace SpacialReferencing::Grids {

// What differs between the grid and the geodetic digital model.
struct DigitalModelRules {
  double shiftFactor;      // file units -> coordinate units (1, or seconds of arc -> radians)
  bool geodetic;           // a geodetic model: the prime meridians move the second coordinate
  double primeMeridianSource, primeMeridianTarget;
  double tolerance;        // of the inverse iteration
  bool meanOutsideLimits;  // the inverse's fallback outside the limits: neighbour mean, else extrapolation
};

// Shift of the model at a point in coordinate units; NaN components when unavailable.
void digitalModelShift(const ShiftGrid& grid, const DigitalModelRules& rules, double x1, double x2,
                       double& d1, double& d2);

bool digitalModelForward(const ShiftGrid* grid, const DigitalModelRules& rules, double x1, double x2,
                         double x3, double& y1, double& y2, double& y3);
// Fixed-point iteration on the shift from the start estimate (A, B), with one fallback to the
// neighbour mean where no shift can be interpolated, and at most kMaxIterations steps.
bool digitalModelInverse(const ShiftGrid* grid, const DigitalModelRules& rules, double x1, double x2,
                         double x3, double& y1, double& y2, double& y3);

}  // namespace SpacialReferencing::Grids
