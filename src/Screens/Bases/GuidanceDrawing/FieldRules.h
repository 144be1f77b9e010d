#pragma once
// Small rules of the field commands and colour settings, without a window.

#include <array>
#include <string>

#include "Guidance/Geo.h"
#include "Guidance/LocalFrame.h"
#include "Guidance/traj/Vector2.h"

namespace Guidance {

constexpr double kMaxBoundaryPerimeter = 10000.0;

// A polygon of at most 10000 m round becomes a boundary; a longer one is refused.
bool PerimeterAccepted(double perimeterMetres);
// "The perimeter of polygon '<name>' is greater than 10000.000000 m".
std::string PerimeterMessage(const std::string& polygonName);

// A and B in the field frame. An unset frame gets its origin at A first, so the line is never
// projected into a frame that does not exist.
std::array<traj::Vector2, 2> ProjectABLine(LocalFrame& frame, const Geo::Ecef& a, const Geo::Ecef& b);

// A colour setting "r;g;b": numbers kept within 0..255, fields past the third dropped, missing
// or unreadable ones 0. ToColourText writes the three fields back.
std::array<int, 3> ParseColourText(const std::string& text);
std::string ToColourText(const std::array<int, 3>& rgb);

}  // namespace Guidance
