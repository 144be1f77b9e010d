#pragma once

#include "Guidance/traj/BaseTraj.h"

namespace traj {

class Arc : public BaseTraj {
 public:
  // startDir and endDir are unit vectors from the centre; ccw gives the sense from one to the other.
  Arc(const Vector2& center, double radius, const Vector2& startDir, const Vector2& endDir, bool ccw);

  int GetType() const override { return kArcKind; }
  bool GetStartVertex(double& x, double& y) const override;
  std::unique_ptr<BaseTraj> Clone() const override;
  std::unique_ptr<BaseTraj> Reversed() const override;
  BoundingBox GetBoundingBox() const override { return box_; }
  double Project(const Pose& pose, Deviation& dev) const override;
  bool Print(std::ostream& out) const override;
  bool PointAt(double param, Vector2& point, Vector2& tangent, Vector2& curvature) const override;

  const Vector2& Center() const { return center_; }
  const Vector2& StartPoint() const { return startPoint_; }
  const Vector2& EndPoint() const { return endPoint_; }
  double Radius() const { return radius_; }
  double Length() const { return length_; }
  double Sweep() const { return sweep_; }
  double StartAngle() const { return startAngle_; }

 private:
  Vector2 center_;
  Vector2 startDir_;
  Vector2 endDir_;
  Vector2 startPoint_;
  Vector2 endPoint_;
  double radius_ = 0;
  double length_ = 0;
  // Half of the part of the circle the arc leaves out, with the sign of the sweep.
  double halfGap_ = 0;
  double startAngle_ = 0;
  double sweep_ = 0;
  BoundingBox box_;
};

}  // namespace traj
