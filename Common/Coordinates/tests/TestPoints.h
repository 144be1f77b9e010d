#pragma once
// Small helpers for the geometry tests: plane points by north and east.

#include "Coordinates/CoordPoint.h"

#include <vector>

inline CoordPoint NE(double north, double east, double elevation = 0) {
  CoordPoint p;
  p.Keys = {L"CSL_SITE$", L"$"};
  p.SetNorth(north).SetEast(east).SetElevation(elevation);
  return p;
}

inline std::vector<CoordPoint> Polygon(std::initializer_list<std::pair<double, double>> corners) {
  std::vector<CoordPoint> points;
  for (const auto& c : corners) points.push_back(NE(c.first, c.second));
  return points;
}
