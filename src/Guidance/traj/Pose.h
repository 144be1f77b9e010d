#pragma once

#include "Guidance/traj/Vector2.h"

namespace traj {

// heading is the unit direction of travel (sin h, cos h) for a heading h clockwise from north.
struct Pose {
  Vector2 position;
  Vector2 heading;
};

// offset > 0: the path lies to the right of the vehicle, judged against its own heading.
struct Deviation {
  double offset = 0;
  Vector2 foot;
  Vector2 tangent;
  // Points at an arc's centre with length 1/radius; zero on a segment.
  Vector2 curvature;
};

}  // namespace traj
