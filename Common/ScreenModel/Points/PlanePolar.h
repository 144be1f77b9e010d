#pragma once
// An offset as north/east/up and as horizontal distance, azimuth (degrees from north, clockwise,
// 0 to 360) and vertical angle (degrees), and the conversions between the two forms that the move
// and relative-point models share. A component whose magnitude is below one unit in the last
// place of 1.0 counts as zero. A result that is not a number becomes 0, except where the caller
// asks to keep it (the move model shows a polar form made of non-numbers as such).

namespace SCREEN_MODEL {

struct PlaneOffset {
  double north = 0;
  double east = 0;
  double up = 0;
};

struct PolarOffset {
  double distance = 0;
  double azimuth = 0;
  double vertical = 0;
};

enum class NonNumbers { ToZero, Keep };

PolarOffset PlaneToPolar(const PlaneOffset& plane, NonNumbers nonNumbers = NonNumbers::ToZero);
PlaneOffset PolarToPlane(const PolarOffset& polar);

}  // namespace SCREEN_MODEL
