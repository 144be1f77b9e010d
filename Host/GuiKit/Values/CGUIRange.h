#pragma once
// An integer range with a step, as sliders and progress bars keep it. The rules:
// - a minimum at or above the maximum moves the maximum to minimum + 1;
// - a maximum at or below the minimum moves the minimum to maximum - 1;
// - a step below 1 becomes 1, a step above maximum - minimum becomes maximum - minimum;
// - the value stays inside [minimum, maximum] and on the step grid that starts at the minimum
//   (RoundToNextStep);
// - a step up fails (value unchanged) when value + step exceeds the maximum, a step down when
//   value - step falls below the minimum.

class CGUIRange {
 public:
  CGUIRange() = default;
  CGUIRange(int value, int minimum, int maximum, int step);

  int GetValue() const { return value_; }
  int GetMinimum() const { return minimum_; }
  int GetMaximum() const { return maximum_; }
  int GetStep() const { return step_; }

  void SetValue(int value);
  void SetMinimum(int minimum);
  void SetMaximum(int maximum);
  void SetStep(int step);
  bool StepUp();
  bool StepDown();

  // The grid value nearest to `value` inside the range (halfway rounds up); the grid point
  // below when rounding up would pass the maximum.
  int RoundToNextStep(int value) const;

 private:
  void Normalise();

  int value_ = 0;
  int minimum_ = 0;
  int maximum_ = 100;
  int step_ = 1;
};
