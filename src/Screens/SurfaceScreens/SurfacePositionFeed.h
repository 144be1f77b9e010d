#pragma once
// Moves the surface engine's cursor from the receiver, about ten times a second: a simulated
// receiver circling the origin, or the last receiver state with the RTK-fixed filter and the
// heading from the motion above 1 m/s, else from the last fresh direction.
#include <array>
#include <functional>

#include "Surface/SurfaceEngine.h"

// One consistent set of the receiver's last values. status: 0 no position, 1 standalone, 2 code
// differential, 3 RTK float, 4 RTK fixed; position earth-centred metres, velocity m/s.
struct SurfaceReceiverState {
  int status = 0;
  std::array<double, 3> position{};
  std::array<double, 3> velocity{};
  bool directionFresh = false;
  std::array<double, 4> direction{};
};

class SurfacePositionFeed {
 public:
  // Fills the state; the default source is the guidance receiver input.
  using Source = std::function<void(SurfaceReceiverState&)>;

  explicit SurfacePositionFeed(Source source = {});

  // Nothing while a gesture runs (dragging); answers the position status now in force.
  int Update(SurfaceEngine& engine, bool dragging);
  int GetStatus() const { return status_; }

  // The simulated receiver's angle, shared by every view for the whole run.
  static double& SimulatedAngle();

 private:
  Source source_;
  int status_ = 0;
};

// The guidance receiver input as the 3D view reads it: a new "PV" replaces the kept state (a
// fresh "MR" its direction); without one the last state stays.
void ReadGuidanceReceiver(SurfaceReceiverState& state);
