#pragma once
// The points and values chosen on a points-list or CoGo screen: what the CoGo preview draws on
// the map, and an input other screens exchange. A plain value record.

#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"

namespace MapControl {

struct NamedPoint {
  std::wstring name;
  CoordPoint coordinate;
};

struct MapSelection {
  std::vector<NamedPoint> first;
  // For instance the source points of a CoGo task; an AB guidance line needs exactly two.
  std::vector<NamedPoint> second;
  std::vector<NamedPoint> third;
  int variant = 0;
  // The CoGo task whose result this is; 0 for a list of another screen.
  int taskCode = 0;
  // The task's numeric results (for instance area and perimeter), in the task's order.
  double values[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
};

}  // namespace MapControl
