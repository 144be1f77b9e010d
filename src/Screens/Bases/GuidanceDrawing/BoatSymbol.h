#pragma once
// The vessel symbol of the hydro guidance view (antenna at the origin, bow towards +y, metres)
// and the disc shown while the heading is unknown.

#include <array>
#include <vector>

#include "Guidance/GuidanceCanvas.h"

namespace HydroGuidance {

struct BoatSymbol {
  std::vector<std::array<float, 2>> shape;   // triangle strip
  std::vector<std::array<float, 2>> circle;  // triangle fan, radius 1
  // "Stng/HydroGuidance/Colors/BoatTriangle", loaded by the hydro view.
  Guidance::Rgba colour{1, 0, 0, 1};
};

BoatSymbol& Boat();

// diamond: "Stng/HydroGuidance/Rendering/IsBoatDiamond", read by the caller when its screen
// initialises (a later change waits for the next initialisation).
void BuildBoatSymbol(bool diamond);
void DrawBoatSymbol(bool headingValid);

}  // namespace HydroGuidance
