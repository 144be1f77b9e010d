/*
 * Moves a tractor or a boat along the arc set by its steering angle and speed. Each kind keeps its
 * own state, taken from the caller's pose on the first frame, and both go through SimulateFrame,
 * which also advances the one clock they share. The results are then written back in the caller's
 * angle convention.
 */
#include "Guidance/VehicleSimulator.h"

#include <cmath>

namespace Guidance {

namespace {

constexpr double kPi = 3.14159265358979323846;

SimulationState Derivative(const SimulationState& s, double speed, double curvature) {
  return {speed * std::cos(s.theta), speed * std::sin(s.theta), speed * curvature};
}

SimulationState Advance(const SimulationState& s, const SimulationState& d, double h) {
  return {s.x + h * d.x, s.y + h * d.y, s.theta + h * d.theta};
}

}  // namespace

VehicleSimulator& VehicleSimulator::Instance() {
  static VehicleSimulator simulator;
  return simulator;
}

// Chosen so that full steering drives a circle of radius r: with angle 0.45 and r = 5 the
// wheelbase is 2.415, and tan(0.45) / 2.415 = 1 / 5. A later change of the maximum angle does not
// recompute it.
void VehicleSimulator::SetSimulatorWheelbase(double r) { wheelbase_ = std::tan(maxSteeringAngle_) * r; }

void VehicleSimulator::SimulateFrame(SimulationState& state, double tanSteering, double speed) {
  const double end = time_ + frameTime_;
  // True when the frame time is too small to change the clock's value; the state then stays put.
  if (end == time_) return;
  const double curvature = tanSteering / wheelbase_;
  double reached = time_;
  // The last step takes whatever remainder the sub-steps' rounding left (of either sign), so the
  // reached time ends equal to the frame's end; the count only guards against a time that is no
  // number.
  for (int steps = 0; reached != end && steps < 1000; ++steps) {
    const double h = std::fabs(end - reached) < step_ ? end - reached : step_;
    const SimulationState k1 = Derivative(state, speed, curvature);
    const SimulationState k2 = Derivative(Advance(state, k1, h / 2), speed, curvature);
    const SimulationState k3 = Derivative(Advance(state, k2, h / 2), speed, curvature);
    const SimulationState k4 = Derivative(Advance(state, k3, h), speed, curvature);
    state.x += h / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x);
    state.y += h / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y);
    state.theta += h / 6 * (k1.theta + 2 * k2.theta + 2 * k3.theta + k4.theta);
    reached += h;
  }
  time_ = end;
}

void VehicleSimulator::SimulateTractorFrame(TractorPose& pose) {
  if (!tractorStarted_) {
    // Turns a clockwise heading from north into a counter-clockwise angle from x: heading 0
    // becomes pi / 2.
    tractor_ = {pose.x, pose.y, kPi / 2 - pose.heading};
    tractorStarted_ = true;
  }
  SimulateFrame(tractor_, std::tan(static_cast<double>(pose.steeringAngle)), static_cast<double>(pose.speed));
  pose.x = tractor_.x;
  pose.y = tractor_.y;
  double heading = static_cast<float>(kPi / 2 - tractor_.theta);
  // Removes whole turns: 7 becomes 0.717, and below, -7 becomes -7 + 2 * 2 pi = 5.566.
  if (heading > 2 * kPi) heading -= std::floor(heading / (2 * kPi)) * 2 * kPi;
  if (heading < 0) heading -= (std::ceil(heading / (2 * kPi)) - 1) * 2 * kPi;
  pose.heading = static_cast<float>(heading);
}

void VehicleSimulator::SimulateBoatFrame(IBoatPose& boat) {
  if (!boatStarted_) {
    const traj::Vector2 p = boat.Position();
    boat_ = {p.x, p.y, boat.HeadingAngle()};
    boatStarted_ = true;
  }
  const double speed = boat.Velocity().Length();
  SimulateFrame(boat_, std::tan(boat.SteeringAngle()), speed);
  boat.SetPosition({boat_.x, boat_.y});
  boat.SetHeadingAngle(boat_.theta);
  // The angle must be set first, because HeadingVector is derived from it.
  boat.SetVelocity(boat.HeadingVector() * speed);
  double threshold = 0;
  // The call fills in the threshold, so it has to stand before the comparison.
  boat.SetHeadingInvalid(boat.NoHeadingThreshold(threshold) && speed < threshold);
}

}  // namespace Guidance
