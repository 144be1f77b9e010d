#pragma once
// The compass rose of the hydro guidance view: a white disc with a blue south and a red north
// needle, built once with the radius of its first draw.

#include <array>
#include <vector>

namespace HydroGuidance {

struct CompassRose {
  bool built = false;
  std::vector<std::array<float, 2>> disc;         // triangle fan
  std::array<std::array<float, 2>, 3> southNeedle{};
  std::array<std::array<float, 2>, 3> northNeedle{};
};

CompassRose& Compass();

void BuildCompassRose(float radius);
// angle in radians, counter-clockwise about the view axis. Builds the rose on the first call.
void DrawCompass(const float* angle, float radius);

}  // namespace HydroGuidance
