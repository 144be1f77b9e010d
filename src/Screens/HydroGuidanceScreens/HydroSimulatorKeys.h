#pragma once
// What the simulator keys of the hydro action screen do to the simulated vessel, apart from any
// widget. Hydro vectors: x north, y east.

#include <string>

#include "Coordinates/YVector.h"

namespace HydroGuidanceScreens {

constexpr float kSpeedStep = 0.5f;
constexpr float kSteeringStep = 0.05235988f;

struct SimulatedVessel {
  Yt::YVector3f velocity;
  Yt::YVector3f heading{1, 0, 0};
  float steeringAngle = 0;
};

// Along the unit heading at the speed plus one step (a speed under 0.001 counts as rest).
void Faster(SimulatedVessel& vessel);
// One step slower; never reversed, the vessel stops instead.
void Slower(SimulatedVessel& vessel);
// One step to starboard while the angle is below the limit (the last step may pass it).
void SteerRight(SimulatedVessel& vessel, float limit);
void SteerLeft(SimulatedVessel& vessel, float limit);

// The survey system's name names a UTM zone: "UTM" at any position of the name.
bool NamesUtm(const std::wstring& name);

}  // namespace HydroGuidanceScreens
