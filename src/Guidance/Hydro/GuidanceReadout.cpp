/*
 * Copies one frame's figures out of the guidance state and prints them on one line. It reads what
 * GuidanceStep last computed, so it belongs after that step.
 */
#include "Guidance/Hydro/GuidanceReadout.h"

#include <cstdio>

#include "Guidance/Hydro/GuidanceState.h"

namespace HydroGuidance {

GuidanceReadout ReadOut(const GuidanceState& state) {
  GuidanceReadout r;
  r.gridX = state.origin.x + state.vesselPosition.x;
  r.gridY = state.origin.y + state.vesselPosition.y;
  r.speed = state.speed;
  // In other modes the target figures keep their zero defaults.
  if (state.followMode == 1 || state.followMode == 2) {
    r.targetDistance = state.targetDistance;
    r.side = state.targetSide;
    // targetSide is -1 when the target lies to the right of the heading.
    r.offset = r.side < 0 ? r.targetDistance : -r.targetDistance;
  }
  return r;
}

std::string FormatReadout(const GuidanceReadout& r) {
  char line[160];
  std::snprintf(line, sizeof line, "%.3f\t%.3f\t%.3f\t%.3f\t%d\t%.3f", r.gridX, r.gridY, r.offset, r.targetDistance,
                r.side, r.speed);
  return line;
}

}  // namespace HydroGuidance
