#pragma once
// Running mean of an angle on a circle (radians). Each sample is compared with the mean on the
// same turn: the mean is moved by a whole period towards the sample before averaging, so samples
// either side of +-pi average near +-pi rather than near 0. The mean is not reduced to one range.
// The first `window` samples are a plain average; after that the newest sample weighs 1/window.

class AngleFilter {
 public:
  explicit AngleFilter(int window = 100);

  // A sample that is not a number answers 0 and leaves the filter as it was.
  double Add(double angle);

  double Mean() const { return mean_; }
  int Count() const { return count_; }
  int Window() const { return window_; }

 private:
  int window_;
  int count_ = 0;
  double mean_ = 0;
};
