/*
 * Declares the straight piece of a path, which answers the common piece interface from values
 * fixed at construction. A chain changes only the inherited parameter mapping, so the geometry
 * stays as built and Reversed makes a new piece.
 */
#pragma once

#include "Guidance/traj/BaseTraj.h"

namespace traj {

class Segment : public BaseTraj {
 public:
  Segment(const Vector2& start, const Vector2& end);

  int GetType() const override { return kSegmentKind; }
  bool GetStartVertex(double& x, double& y) const override;
  std::unique_ptr<BaseTraj> Clone() const override;
  std::unique_ptr<BaseTraj> Reversed() const override;
  BoundingBox GetBoundingBox() const override { return box_; }
  double Project(const Pose& pose, Deviation& dev) const override;
  bool Print(std::ostream& out) const override;
  bool PointAt(double param, Vector2& point, Vector2& tangent, Vector2& curvature) const override;

  const Vector2& Start() const { return start_; }
  const Vector2& End() const { return end_; }
  double Length() const { return length_; }

 private:
  Vector2 start_;
  Vector2 end_;
  // Also the upper limit of the local parameter, which starts at 0 in the start point.
  double length_ = 0;
  // Left unnormalised for a zero-length piece.
  Vector2 direction_;
  // Points left of the travel direction; Project takes the side of the vehicle from it.
  Vector2 normal_;
  BoundingBox box_;
};

}  // namespace traj
