#include "Guidance/GuidanceEngine.h"

#include <cmath>

namespace Guidance {

namespace {
// Boundary points every 2.5 m (squared).
constexpr float kBoundaryStepSquared = 6.25f;
}  // namespace

std::size_t GuidanceEngine::UpdateField(double east, double north, double heading) {
  if (boundaryRecording_) {
    const std::array<float, 2> p{static_cast<float>(east), static_cast<float>(north)};
    if (recordedBoundary_.empty()) {
      recordedBoundary_.push_back(p);
    } else {
      const auto& last = recordedBoundary_.back();
      const double dx = static_cast<double>(p[0]) - last[0], dy = static_cast<double>(p[1]) - last[1];
      if (static_cast<float>(dx * dx + dy * dy) > kBoundaryStepSquared) recordedBoundary_.push_back(p);
    }
  }
  pose_ = traj::Pose{{east, north}, {std::sin(heading), std::cos(heading)}};
  if (coverage_.RunOpen() || coverage_.ToggleRequested()) coverage_.Step(pose_.position, pose_.heading);
  if (field_.started) {
    nearest_ = field_.Track(pose_, deviation_);
    state_.UpdateStrayed(static_cast<float>(deviation_.offset));
  }
  state_.ServeAbCapture(pose_.position);
  return recordedBoundary_.size();
}

void GuidanceEngine::StartBoundaryRecording() {
  boundaryRecording_ = true;
  frame_.Reset();
}

void GuidanceEngine::StopBoundaryRecording() {
  boundaryRecording_ = false;
  if (recordedBoundary_.size() > 2) SetBoundaryFromPoints(recordedBoundary_);
  recordedBoundary_.clear();
}

void GuidanceEngine::ClearPath() {
  field_.StopTracking();
  field_.path.clear();
  field_.isRow.clear();
  field_.abPoints.clear();
  field_.ResetTracking();
}

bool GuidanceEngine::SetBoundaryFromPoints(const std::vector<std::array<float, 2>>& points) {
  traj::CompoundTraj outline;
  for (const auto& p : points) outline.AddPoint({p[0], p[1]});
  field_.StopTracking();
  field_.boundary.Clear();
  ClearPath();
  return field_.boundary.Add(outline);
}

bool GuidanceEngine::PlanFromAB() {
  ClearPath();
  const auto& ab = state_.abPoints;
  return field_.PlanSwaths({ab[0][0], ab[0][1]}, {ab[1][0], ab[1][1]}, parameters_.effectiveWidth, true,
                           parameters_.turningRadius);
}

PathPosition GuidanceEngine::StartTracking() {
  field_.StopTracking();
  nearest_ = field_.StartTracking(pose_, deviation_);
  return nearest_;
}

void GuidanceEngine::StopTracking() {
  field_.StopTracking();
  state_.ClearStrayed();
}

bool GuidanceEngine::GetCrossTrackError(float& offset) const {
  if (!field_.started || nearest_.index == -1) return false;
  offset = static_cast<float>(deviation_.offset);
  return true;
}

void GuidanceEngine::ClearField() {
  field_.StopTracking();
  field_.boundary.Clear();
  ClearPath();
  coverage_.Clear();
}

}  // namespace Guidance
