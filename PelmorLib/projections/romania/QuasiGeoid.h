#pragma once

#include "projections/romania/RomanianGrid.h"

// The two directions of the Romanian quasi-geoid, on the stack for one height.
namespace SpacialReferencing {

// Ellipsoidal to normal height: h - zeta.
class ETRS89HMN {
 public:
  explicit ETRS89HMN(const RomanianGrid* grid) : grid_(grid) {}
  double height() const { return height_; }
  int compute(double latitudeDegrees, double longitudeDegrees, double height);

 private:
  const RomanianGrid* grid_;
  double height_ = 0;
};

// Normal to ellipsoidal height: H + zeta.
class HMNETRS89 {
 public:
  explicit HMNETRS89(const RomanianGrid* grid) : grid_(grid) {}
  double height() const { return height_; }
  int compute(double latitudeDegrees, double longitudeDegrees, double height);

 private:
  const RomanianGrid* grid_;
  double height_ = 0;
};

}  // namespace SpacialReferencing
