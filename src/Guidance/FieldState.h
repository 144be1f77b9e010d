#pragma once
// The AB capture and "strayed" detection of the tractor engine's field state (GUI thread).

#include <array>

#include "Guidance/GuidanceField.h"

namespace Guidance {

class FieldState {
 public:
  enum AbState { kNoPoint = 0, kPointA = 1, kPointsAB = 2 };
  enum Planning { kIdle = 0, kPlanRequested = 1, kPlanning = 2 };

  void RequestPointA() { pointARequest = true; }
  // Served by the guidance step with the current position: A on request, then B follows the
  // vehicle while it is more than 2 m from A.
  void ServeAbCapture(const traj::Vector2& position);
  // Freezes B; a complete line asks for a plan.
  void FinishABCapture();
  // A is taken in every case; B only when more than 2 m from A.
  bool SetABLine(double aEast, double aNorth, double bEast, double bNorth);

  // Latches when the offset changes sign with both sides beyond 4 m (the vehicle jumped rows).
  void UpdateStrayed(float crossTrack);
  // Blinks while latched: true for 10 redraws, false for 10.
  bool IsStrayed();
  void ClearStrayed() {
    strayed = false;
    lastCrossTrack = 0;
  }

  std::array<std::array<float, 2>, 2> abPoints{};
  int abState = kNoPoint;
  bool pointARequest = false;
  int planning = kIdle;
  bool strayed = false;
  unsigned char strayedCounter = 0;
  float lastCrossTrack = 0;
};

}  // namespace Guidance
