#pragma once
// The C/N0 a healthy receiver and antenna reach under open sky, by elevation: the receiver's own
// published curves (5 to 70 degrees in steps of 5, straight lines between, the ends held), so that
// a program grading the board's levels finds no loss.

#include <algorithm>
#include <array>
#include <cmath>

namespace GnssSim {

// L1 C/A (both systems), GPS L2C and L5, GLONASS L1 P.
inline constexpr std::array<double, 14> kCivilCurve = {43, 44, 45, 46, 48, 49, 49, 50, 51, 51, 52, 52, 53, 53};
// The GPS P(Y) code on L1 and L2.
inline constexpr std::array<double, 14> kGpsPCodeCurve = {26, 28, 29, 31, 34, 36, 40, 41, 42, 43, 44, 45, 46, 46};
// GLONASS L2: 3 dB below the civil curve.
inline constexpr double kGlonassL2Drop = 3.0;

inline double HealthyLevel(const std::array<double, 14>& curve, double elevationDeg) {
  const double position = std::clamp((elevationDeg - 5.0) / 5.0, 0.0, 13.0);
  const int below = static_cast<int>(std::floor(position));
  if (below >= 13) return curve[13];
  const double fraction = position - below;
  return curve[static_cast<std::size_t>(below)] * (1.0 - fraction) + curve[static_cast<std::size_t>(below + 1)] * fraction;
}

}  // namespace GnssSim
