#pragma once
// One point as the map overlays keep it: measured and plane coordinates, accuracy, its pixel
// position on the map area and the kind that picks its look.

namespace SURVEY {

struct SurveyedTrace {
  double latitude = 0, longitude = 0, height = 0;
  double north = 0, east = 0, elevation = 0;
  double accuracy1 = 0, accuracy2 = 0;
  double mapX = 0, mapY = 0;
  int kind = 0;
};

}  // namespace SURVEY
