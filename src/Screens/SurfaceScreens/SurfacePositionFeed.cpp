/*
 * Moves the engine's cursor once per update, from a simulated circle or from the receiver source,
 * and returns the solution status. A receiver state that the filter refuses hides the cursor and
 * clears the measurement. The last status is kept for updates made during a drag, which touch
 * neither the source nor the cursor.
 */
#include "Screens/SurfaceScreens/SurfacePositionFeed.h"

#include <cmath>

#include "Screens/Bases/GuidancePanels/GuidanceOperations.h"

namespace {

const char kFixedOnlyId[] = "Stng/Surface/UseOnlyRTKFixedSol";

}  // namespace

SurfacePositionFeed::SurfacePositionFeed(Source source)
    : source_(source ? std::move(source) : Source(&ReadGuidanceReceiver)) {}

// One angle for all feeds, so a new feed continues the circle where the last one stopped.
double& SurfacePositionFeed::SimulatedAngle() {
  static double angle = 0.0;
  return angle;
}

int SurfacePositionFeed::Update(SurfaceEngine& engine, bool dragging) {
  if (dragging) return status_;
  if (engine.IsSimulatedGps()) {
    // Simulation without continuous measurement leaves the cursor at all zeros, still with status
    // 4.
    double p[4] = {0, 0, 0, 0};
    if (engine.IsContinuousMeasurement()) {
      double& a = SimulatedAngle();
      // At radius 100 a step of 0.005 rad moves the cursor about 0.5, and a full circle takes
      // about 1257 updates. The angle is not wrapped, so the heading grows past 360.
      a += 0.005;
      p[0] = 100.0 * std::cos(a);
      p[1] = 100.0 * std::sin(a);
      p[2] = -12.0;
      p[3] = a * 57.29577951471995 + 90.0;
    }
    engine.SetCursorPosition(p);
    status_ = 4;
    return status_;
  }
  SurfaceReceiverState state;
  source_(state);
  status_ = state.status;
  const bool fixedOnly = engine.Environment().GetText(kFixedOnlyId) == L"on";
  // Status 5, for example, passes with the filter off and is refused with it on; 0 is refused
  // either way.
  if ((fixedOnly && status_ != 4) || (!fixedOnly && status_ == 0)) {
    engine.HideCursor();
    engine.Measurement().ClearMeasurement();
    return status_;
  }
  const auto& v = state.velocity;
  // Compares the squared speed, so no root is needed: (1, 1, 0) gives 2 and uses the velocity,
  // (0.5, 0.5, 0) gives 0.5 and falls through to the direction.
  if (v[0] * v[0] + v[1] * v[1] + v[2] * v[2] > 1.0) {
    engine.SetCursorFromVelocity(state.position.data(), v.data());
    return status_;
  }
  double heading = 0.0;
  // Direction (1, 0) gives 90 and (0, 1) gives 180; without a fresh direction the heading stays 0.
  if (state.directionFresh) heading = std::atan2(state.direction[1], state.direction[0]) * 57.295779513 + 90.0;
  const double p[4] = {state.position[0], state.position[1], state.position[2], heading};
  engine.SetCursorPosition(p);
  return status_;
}

void ReadGuidanceReceiver(SurfaceReceiverState& state) {
  // A position is good for the reads the receiver input keeps it fresh; after that, or with a
  // record without a solution, the view has no position (the marker goes, "No position" shows)
  // instead of showing the last fix as current.
  int status = 0, rotationValid = 0;
  std::array<double, 3> position{}, velocity{};
  std::array<double, 4> rotation{};
  Guidance::TakePositionAndRotation(status, position, velocity, rotationValid, rotation);
  // Starts from a fresh state, so with status 0 nothing of an earlier reading is left in it.
  state = SurfaceReceiverState{};
  state.status = status;
  if (status == 0) return;
  state.position = position;
  state.velocity = velocity;
  state.directionFresh = rotationValid != 0;
  if (rotationValid != 0) state.direction = rotation;
}
