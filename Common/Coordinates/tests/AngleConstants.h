#pragma once
// Angles the coordinate tests compute with.

namespace CoordinatesTest {

inline constexpr double kPi = 3.14159265358979323846;

inline constexpr double kRad = kPi / 180;

}  // namespace CoordinatesTest
