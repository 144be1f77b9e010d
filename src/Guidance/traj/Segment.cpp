/*
 * Implements the straight piece of a path from a start point, a unit direction and a length that
 * the constructor works out once. Project and PointAt convert between distance along the line and
 * the chain's parameter through the inherited mapping.
 */
#include "Guidance/traj/Segment.h"

namespace traj {

Segment::Segment(const Vector2& start, const Vector2& end) : start_(start), end_(end) {
  const Vector2 d = end - start;
  length_ = d.Length();
  // Avoids dividing by zero when both ends coincide. From (0, 0) to (3, 4) the length is 5 and the
  // direction (0.6, 0.8).
  direction_ = length_ >= kGeometricZero ? d * (1.0 / length_) : d;
  normal_ = direction_.LeftPerpendicular();
  box_ = Union(BoundingBox(), BoundingBox(start, end));
  mapping_ = ParamMapping{0, length_, 0, length_, 1, 0};
}

bool Segment::GetStartVertex(double& x, double& y) const {
  x = start_.x;
  y = start_.y;
  return true;
}

std::unique_ptr<BaseTraj> Segment::Clone() const { return std::make_unique<Segment>(*this); }

std::unique_ptr<BaseTraj> Segment::Reversed() const { return std::make_unique<Segment>(end_, start_); }

double Segment::Project(const Pose& pose, Deviation& dev) const {
  const Vector2 d = pose.position - start_;
  const double t = Dot(d, direction_);
  Vector2 foot = start_ + direction_ * t;
  // Only the foot is held within the ends; t stays raw, so the returned parameter shows the chain
  // that the pose has left the piece.
  if (t < 0) foot = start_;
  if (t > length_) foot = end_;
  double dist = Distance(pose.position, foot);
  // A vehicle left of the line has the path on its right, which counts as positive; an opposite
  // heading swaps the sides. At (2, 3) above an eastward line through the origin, heading east
  // gives +3 and west -3.
  if (Dot(d, normal_) < 0) dist = -dist;
  if (Dot(pose.heading, direction_) < 0) dist = -dist;
  dev = Deviation{dist, foot, direction_, Vector2()};
  return mapping_.ToParam(t);
}

bool Segment::Print(std::ostream& out) const {
  out << kSegmentKind << ' ' << start_ << ' ' << end_ << '\n';
  out.flush();
  return true;
}

bool Segment::PointAt(double param, Vector2& point, Vector2& tangent, Vector2& curvature) const {
  if (!InRange(GetParamRange(), param)) return false;
  const double s = mapping_.ToLocal(param);
  point = start_ + direction_ * s;
  tangent = direction_;
  curvature = Vector2();
  return true;
}

}  // namespace traj
