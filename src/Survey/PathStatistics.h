#pragma once
// The running length of a line recorded vertex by vertex on an action's local plane, and the two
// plane distances the line actions and the state queries share.

#include "Coordinates/CoordPoint.h"
#include "Coordinates/ICWSConverter.h"

namespace SURVEY {

// On the local plane (north, east, elevation).
double SpatialDistance(const CoordPoint& a, const CoordPoint& b);
double HorizontalDistance(const CoordPoint& a, const CoordPoint& b);

struct PathStatistics {
  PathStatistics() { Reset(); }
  // Points reset, length NaN.
  void Reset();
  // The record projected onto the converter's plane extends the path; a failed projection
  // changes nothing.
  void Update(CS::ICWSConverter& converter, const CoordPoint& record);

  // A first point exists: told by this flag, not by the point's validity, because a first
  // vertex at height 0 lands on north 0, east 0, elevation 0, which reads as invalid.
  bool HasFirst() const { return hasFirst; }

  double length;
  CoordPoint firstPoint, lastPoint, anchorPoint;
  bool hasFirst = false;
};

}  // namespace SURVEY
