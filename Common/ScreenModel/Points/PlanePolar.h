#pragma once
// An offset as north/east/up and as horizontal distance, azimuth (degrees from north, clockwise,
// 0 to 360) and vertical angle (degrees), and the conversions between the two forms that the move
// and relative-point models share. A component whose magnitude is below one unit in the last
// place of 1.0 counts as zero; a result that is not a number becomes 0.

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

PolarOffset PlaneToPolar(const PlaneOffset& plane);
PlaneOffset PolarToPlane(const PolarOffset& polar);

}  // namespace SCREEN_MODEL
