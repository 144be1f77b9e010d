#pragma once
// Cosine and sine of a float angle (radians), computed in double precision and narrowed to float:
// the rotations of plane vectors in the plots and views share these.

#include <cmath>

inline float FloatCos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
inline float FloatSin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
