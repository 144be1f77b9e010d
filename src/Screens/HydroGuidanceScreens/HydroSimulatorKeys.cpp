#include "Screens/HydroGuidanceScreens/HydroSimulatorKeys.h"

#include <cmath>

namespace HydroGuidanceScreens {

namespace {

float Length(const Yt::YVector3f& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Yt::YVector3f Along(const Yt::YVector3f& heading, float speed) {
  const float length = Length(heading);
  // A heading of zero length leaves no direction to move along: the vessel points north.
  if (length <= 0 || !std::isfinite(length)) return {speed, 0, 0};
  return {heading.x / length * speed, heading.y / length * speed, heading.z / length * speed};
}

}  // namespace

void Faster(SimulatedVessel& vessel) {
  float speed = Length(vessel.velocity);
  if (speed < 0.001f) speed = 0;
  vessel.velocity = Along(vessel.heading, speed + kSpeedStep);
}

void Slower(SimulatedVessel& vessel) {
  const float speed = Length(vessel.velocity) - kSpeedStep;
  vessel.velocity = speed < 0 ? Yt::YVector3f{} : Along(vessel.heading, speed);
}

void SteerRight(SimulatedVessel& vessel, float limit) {
  if (vessel.steeringAngle < limit) vessel.steeringAngle += kSteeringStep;
}

void SteerLeft(SimulatedVessel& vessel, float limit) {
  if (vessel.steeringAngle > -limit) vessel.steeringAngle -= kSteeringStep;
}

bool NamesUtm(const std::wstring& name) {
  // Bounded so that a name shorter than the three letters never matches.
  for (std::size_t i = 0; i + 2 < name.size(); ++i)
    if (name.compare(i, 3, L"UTM") == 0) return true;
  return false;
}

}  // namespace HydroGuidanceScreens
