#include "Survey/PathStatistics.h"

#include <cmath>

namespace SURVEY {

double SpatialDistance(const CoordPoint& a, const CoordPoint& b) {
  const double n = a.GetNorth() - b.GetNorth();
  const double e = a.GetEast() - b.GetEast();
  const double z = a.GetElevation() - b.GetElevation();
  return std::sqrt(n * n + e * e + z * z);
}

double HorizontalDistance(const CoordPoint& a, const CoordPoint& b) {
  return std::hypot(a.GetNorth() - b.GetNorth(), a.GetEast() - b.GetEast());
}

void PathStatistics::Reset() {
  length = CS::NoValue;
  firstPoint.ResetCoords();
  lastPoint.ResetCoords();
  anchorPoint.ResetCoords();
  hasFirst = false;
}

void PathStatistics::Update(CS::ICWSConverter& converter, const CoordPoint& record) {
  CoordPoint copy = record;
  if (!converter.ToLocalPlane(copy)) return;
  if (hasFirst) {
    length += SpatialDistance(copy, lastPoint);
  } else {
    length = 0;
    firstPoint = copy;
    anchorPoint = copy;
    hasFirst = true;
  }
  lastPoint = copy;
}

}  // namespace SURVEY
