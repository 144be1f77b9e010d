#pragma once
// The integer part of a double as an int, the cast that the text and angle code uses for whole
// degrees, minutes and seconds. A value outside the int range saturates and NaN gives 0, where a
// bare cast would be undefined.

#include <climits>
#include <cmath>

namespace CS {

inline int IntegerPart(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace CS
