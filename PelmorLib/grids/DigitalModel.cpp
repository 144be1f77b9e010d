/*
 * Applies a shift grid to a point, forwards in one step and backwards by iteration, because the
 * shift is looked up at the source point, which the inverse does not know yet. Both directions
 * scale the grid's shifts by shiftFactor and, for a geodetic model, correct the second coordinate
 * for the two prime meridians. On failure both return false with the input point in the outputs;
 * the third coordinate passes through unchanged.
 */
#include "grids/DigitalModel.h"

#include <cmath>

#include "core/IterationLimits.h"

namespace SpacialReferencing::Grids {
namespace {

// State of the inverse's single fallback: unused, used with a usable shift, or used and still NaN,
// which ends the loop.
enum Fallback { kNone = 0, kTaken = 1, kExhausted = 2 };

void meanShift(const ShiftGrid& grid, const DigitalModelRules& rules, double x1, double x2, double& d1,
               double& d2) {
  grid.neighbourMeanShift(x1, x2, d1, d2);
  d1 *= rules.shiftFactor;
  d2 *= rules.shiftFactor;
}

// A NaN difference compares false, so an unusable shift also stops the iteration; the NaN test
// after the loop then reports failure.
bool changed(double now, double before, double tolerance) { return std::fabs(now - before) > tolerance; }

// The second source coordinate under a shift d2 of the target's: y2 - d2, and for a geodetic
// model y2 - d2 + pmT - pmS, summed left to right.
double sourceLongitude(const DigitalModelRules& rules, double y2, double d2) {
  // Undoes the forward sum: with meridians 0.5 and 0.2 and d2 = 0.1, longitude 1.0 goes forward to
  // 1.4, and 1.4 - 0.1 + 0.2 - 0.5 gives 1.0 again.
  return rules.geodetic ? y2 - d2 + rules.primeMeridianTarget - rules.primeMeridianSource : y2 - d2;
}

}  // namespace

void digitalModelShift(const ShiftGrid& grid, const DigitalModelRules& rules, double x1, double x2,
                       double& d1, double& d2) {
  grid.extrapolateShift(x1, x2, d1, d2);
  d1 *= rules.shiftFactor;
  d2 *= rules.shiftFactor;
}

bool digitalModelForward(const ShiftGrid* grid, const DigitalModelRules& rules, double x1, double x2,
                         double x3, double& y1, double& y2, double& y3) {
  y1 = x1, y2 = x2, y3 = x3;
  if (grid == nullptr || std::isnan(x1) || std::isnan(x2) || !grid->geometry.contains(x1, x2)) return false;
  double d1, d2;
  digitalModelShift(*grid, rules, x1, x2, d1, d2);
  if (std::isnan(d1) || std::isnan(d2)) return false;
  // Summed left to right, as the geodetic model's longitude is defined: x2 + d2 + pmS - pmT.
  const double r1 = x1 + d1;
  const double r2 = rules.geodetic ? x2 + d2 + rules.primeMeridianSource - rules.primeMeridianTarget : x2 + d2;
  if (!std::isfinite(r1) || !std::isfinite(r2)) return false;
  y1 = r1, y2 = r2;
  return true;
}

bool digitalModelInverse(const ShiftGrid* grid, const DigitalModelRules& rules, double x1, double x2,
                         double x3, double& y1, double& y2, double& y3) {
  y1 = x1, y2 = x2, y3 = x3;
  if (grid == nullptr || std::isnan(x1) || std::isnan(x2)) return false;
  // With a start of 0 and a constant grid shift of 2, x1 = 100 is looked up at 100, then at 98;
  // the second step changes nothing, so the result is 98.
  double d1 = grid->limitA * rules.shiftFactor, d2 = grid->limitB * rules.shiftFactor;
  int fallback = kNone;
  bool moving = true;
  for (int step = 0; step < kMaxIterations && moving && fallback != kExhausted; ++step) {
    const double previous1 = d1, previous2 = d2;
    const double p1 = x1 - d1, p2 = sourceLongitude(rules, x2, d2);
    if (!grid->geometry.contains(p1, p2)) {
      // Leaving the limits again after the fallback was used is a failure, not a reason for
      // another estimate.
      if (fallback != kNone) return false;
      if (rules.meanOutsideLimits) {
        meanShift(*grid, rules, p1, p2, d1, d2);
      } else {
        digitalModelShift(*grid, rules, p1, p2, d1, d2);
      }
      fallback = std::isnan(d1) || std::isnan(d2) ? kExhausted : kTaken;
    } else {
      digitalModelShift(*grid, rules, p1, p2, d1, d2);
      // Inside the limits a node without a value can still give NaN. Once the fallback is spent,
      // that NaN stays and ends the loop.
      if ((std::isnan(d1) || std::isnan(d2)) && fallback == kNone) {
        meanShift(*grid, rules, p1, p2, d1, d2);
        fallback = std::isnan(d1) || std::isnan(d2) ? kExhausted : kTaken;
      }
    }
    moving = changed(d1, previous1, rules.tolerance) || changed(d2, previous2, rules.tolerance);
  }
  // A point that still moves after the cap has not converged.
  if (moving || std::isnan(d1) || std::isnan(d2)) return false;
  const double r1 = x1 - d1, r2 = sourceLongitude(rules, x2, d2);
  if (!std::isfinite(r1) || !std::isfinite(r2)) return false;
  y1 = r1, y2 = r2;
  return true;
}

}  // namespace SpacialReferencing::Grids
