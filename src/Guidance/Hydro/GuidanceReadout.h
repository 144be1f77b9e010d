#pragma once
// What a guidance frame shows in figures, for tools and logs: the vessel in the survey layer's
// grid (origin added back), the signed offset from the followed line, the distance to the target,
// the side and the speed.

#include <string>

namespace HydroGuidance {

class GuidanceState;

struct GuidanceReadout {
  double gridX = 0, gridY = 0;  // north, east
  // Signed distance to the target point: positive when the target lies to the right of the
  // vessel's heading, 0 while nothing is followed.
  double offset = 0;
  double targetDistance = 0;
  int side = 0;  // the state's targetSide; 0 while nothing is followed
  double speed = 0;
};

GuidanceReadout ReadOut(const GuidanceState& state);

// "x<TAB>y<TAB>offset<TAB>distance<TAB>side<TAB>speed", metres to the millimetre.
std::string FormatReadout(const GuidanceReadout& readout);

}  // namespace HydroGuidance
