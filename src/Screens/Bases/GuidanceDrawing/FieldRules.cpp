/*
 * Checks boundary lengths, projects A-B lines and converts colour settings to and from text, each
 * as a function without state of its own; only ProjectABLine may change its argument, the frame.
 */
#include "Screens/Bases/GuidanceDrawing/FieldRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace Guidance {

bool PerimeterAccepted(double perimeterMetres) {
  // Exactly 10000 passes; NaN and both infinities are refused.
  return std::isfinite(perimeterMetres) && perimeterMetres <= kMaxBoundaryPerimeter;
}

std::string PerimeterMessage(const std::string& polygonName) {
  char limit[64];
  std::snprintf(limit, sizeof limit, "%f", static_cast<double>(static_cast<float>(kMaxBoundaryPerimeter)));
  return "The perimeter of polygon '" + polygonName + "' is greater than " + limit + " m";
}

std::array<traj::Vector2, 2> ProjectABLine(LocalFrame& frame, const Geo::Ecef& a, const Geo::Ecef& b) {
  // A frame that is already set keeps its origin, so the line shares coordinates with what was
  // projected before.
  if (!frame.IsSet()) frame.SetOrigin(a);
  return {frame.ProjectEcef(a), frame.ProjectEcef(b)};
}

std::array<int, 3> ParseColourText(const std::string& text) {
  std::array<int, 3> rgb{0, 0, 0};
  std::istringstream in(text);
  std::string field;
  // "300;abc;12.6" gives 255, 0, 13: clamped, unreadable, rounded.
  for (std::size_t i = 0; i < 3 && std::getline(in, field, ';'); ++i) {
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    // strtod also accepts "nan" and "inf", which must not reach the integer cast.
    if (end == field.c_str() || !std::isfinite(value)) continue;
    rgb[i] = static_cast<int>(std::clamp(std::round(value), 0.0, 255.0));
  }
  return rgb;
}

std::string ToColourText(const std::array<int, 3>& rgb) {
  return std::to_string(std::clamp(rgb[0], 0, 255)) + ";" + std::to_string(std::clamp(rgb[1], 0, 255)) + ";" +
         std::to_string(std::clamp(rgb[2], 0, 255));
}

}  // namespace Guidance
