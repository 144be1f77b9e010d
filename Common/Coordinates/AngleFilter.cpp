/*
 * Folds each new angle into a running mean after moving that mean by at most one turn.
 */
#include "Coordinates/AngleFilter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kHalfPeriod = M_PI;
constexpr double kPeriod = 2 * M_PI;
}  // namespace

AngleFilter::AngleFilter(int window) : window_(std::max(1, window)) {}

double AngleFilter::Add(double angle) {
  if (std::isnan(angle)) return 0;
  count_ = std::min(count_ + 1, window_);
  // With mean 3.1 and second sample -3.1, the mean drops to about -3.183 and the average is near
  // -3.14.
  if (mean_ - angle > kHalfPeriod) {
    mean_ -= kPeriod;
  } else if (mean_ - angle < -kHalfPeriod) {
    mean_ += kPeriod;
  }
  mean_ = ((count_ - 1) * mean_ + angle) / count_;
  return mean_;
}
