/*
 * Captures the A and B points of a guidance line and detects a vehicle that has jumped to another
 * row. RequestPointA, repeated ServeAbCapture calls and FinishABCapture move abState from none to
 * A to both and back, and a complete line leaves a plan requested; the points themselves stay in
 * abPoints.
 */
#include "Guidance/FieldState.h"

#include <cmath>

namespace Guidance {

namespace {

// Squared, so 2 m.
constexpr double kMinimumAbSquared = kMinimumAbLength * kMinimumAbLength;
constexpr float kStrayedOffset = 4.0f;

double SquaredDistance(const std::array<float, 2>& a, double east, double north) {
  const double dx = east - a[0], dy = north - a[1];
  return dx * dx + dy * dy;
}

}  // namespace

void FieldState::ServeAbCapture(const traj::Vector2& position) {
  if (pointARequest) {
    abPoints[0] = {static_cast<float>(position.x), static_cast<float>(position.y)};
    pointARequest = false;
    abState = kPointA;
    return;
  }
  // The step compares the squared distance in float, as the boundary recording does: a vehicle
  // within float rounding of 2 m has not left A yet.
  if ((abState == kPointA || abState == kPointsAB) &&
      static_cast<float>(SquaredDistance(abPoints[0], position.x, position.y)) > static_cast<float>(kMinimumAbSquared)) {
    abPoints[1] = {static_cast<float>(position.x), static_cast<float>(position.y)};
    abState = kPointsAB;
  }
}

void FieldState::FinishABCapture() {
  pointARequest = false;
  if (abState == kPointsAB) planning = kPlanRequested;
  abState = kNoPoint;
}

bool FieldState::SetABLine(double aEast, double aNorth, double bEast, double bNorth) {
  abPoints[0] = {static_cast<float>(aEast), static_cast<float>(aNorth)};
  // Exactly 2 m gives 4 > 4 and is refused; the negated form refuses NaN coordinates too.
  if (!(SquaredDistance(abPoints[0], bEast, bNorth) > kMinimumAbSquared)) return false;
  abPoints[1] = {static_cast<float>(bEast), static_cast<float>(bNorth)};
  abState = kPointsAB;
  FinishABCapture();
  return true;
}

void FieldState::UpdateStrayed(float x) {
  if (strayed) return;
  const bool signChanged = (lastCrossTrack < 0 && x > 0) || (x < 0 && lastCrossTrack > 0);
  // The jump must happen between two successive calls: -5 then 5 latches, but -5, 1, 5 does not,
  // as 1 lies within the limit.
  if (signChanged && std::fabs(lastCrossTrack) > kStrayedOffset && std::fabs(x) > kStrayedOffset) strayed = true;
  lastCrossTrack = x;
}

bool FieldState::IsStrayed() {
  if (!strayed) return false;
  // From 0, the calls count 1 to 9 (true), 10 to 19 (false), then wrap to 0 (true again).
  strayedCounter = static_cast<unsigned char>(strayedCounter + 1);
  if (strayedCounter == 20) strayedCounter = 0;
  return strayedCounter < 10;
}

}  // namespace Guidance
