#pragma once

#include <cmath>
#include <limits>

namespace SpacialReferencing {

// The library's NaN, the quiet NaN 0x7FF8000000000000; also the missing height.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline void setNaN(double& y1, double& y2, double& y3) { y1 = y2 = y3 = kNaN; }

inline void copyPoint(double x1, double x2, double x3, double& y1, double& y2, double& y3) {
  y1 = x1;
  y2 = x2;
  y3 = x3;
}

// A horizontal position is usable when both coordinates are finite.
inline bool finite2(double x1, double x2) { return std::isfinite(x1) && std::isfinite(x2); }

// A height is usable when it is finite or missing (NaN); infinite heights are refused.
inline bool heightUsable(double h) { return !std::isinf(h); }

}  // namespace SpacialReferencing
