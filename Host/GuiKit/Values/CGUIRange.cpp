/*
 * Repairs the range after each change, so that the minimum stays below the maximum and the step is
 * at least 1. The limit setters push the other limit away when they meet, then Normalise corrects
 * the step before it snaps the value.
 */
#include "GuiKit/Values/CGUIRange.h"

#include <algorithm>
#include <climits>

CGUIRange::CGUIRange(int value, int minimum, int maximum, int step) {
  // The value goes last because it snaps to the final limits and step. With crossed limits the
  // maximum wins: minimum 10 and maximum 5 give 4 to 5.
  SetMinimum(minimum);
  SetMaximum(maximum);
  SetStep(step);
  SetValue(value);
}

void CGUIRange::SetValue(int value) { value_ = RoundToNextStep(value); }

void CGUIRange::SetMinimum(int minimum) {
  minimum_ = minimum;
  if (minimum_ >= maximum_) {
    if (minimum_ == INT_MAX) minimum_ = INT_MAX - 1;
    maximum_ = minimum_ + 1;
  }
  Normalise();
}

void CGUIRange::SetMaximum(int maximum) {
  maximum_ = maximum;
  if (maximum_ <= minimum_) {
    if (maximum_ == INT_MIN) maximum_ = INT_MIN + 1;
    minimum_ = maximum_ - 1;
  }
  Normalise();
}

void CGUIRange::SetStep(int step) {
  step_ = step;
  Normalise();
}

bool CGUIRange::StepUp() {
  if (static_cast<long long>(value_) + step_ > maximum_) return false;
  value_ = RoundToNextStep(value_ + step_);
  return true;
}

bool CGUIRange::StepDown() {
  if (static_cast<long long>(value_) - step_ < minimum_) return false;
  value_ = RoundToNextStep(value_ - step_);
  return true;
}

int CGUIRange::RoundToNextStep(int value) const {
  long long v = std::clamp(value, minimum_, maximum_);
  // In 0 to 10 with step 4, value 10 has remainder 2, rounds up to 12, passes the maximum and
  // falls back to 8.
  long long offset = v - minimum_;
  long long steps = offset / step_;
  if (offset % step_ * 2 >= step_) ++steps;
  long long rounded = minimum_ + steps * step_;
  if (rounded > maximum_) rounded -= step_;
  return static_cast<int>(rounded);
}

void CGUIRange::Normalise() {
  long long span = static_cast<long long>(maximum_) - minimum_;
  if (step_ < 1) step_ = 1;
  if (step_ > span) step_ = static_cast<int>(std::min<long long>(span, INT_MAX));
  value_ = RoundToNextStep(value_);
}
