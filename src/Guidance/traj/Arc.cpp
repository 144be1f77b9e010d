/*
 * Models a circular arc of a guidance path, held as a centre, a radius, two end directions and a
 * signed sweep that is positive for counter-clockwise. The constructor derives the other fields,
 * and the methods here read them without changing them. Project turns a vehicle pose into an arc
 * length and PointAt turns an arc length into a point. Both go through the inherited mapping,
 * which the chain re-slices when it takes the piece in. The radius must be positive, because both
 * divide by it.
 */
#include "Guidance/traj/Arc.h"

#include <algorithm>

namespace traj {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 57.29577951308232;

bool Between(double x, double a, double b) { return std::min(a, b) <= x && x <= std::max(a, b); }

}  // namespace

Arc::Arc(const Vector2& center, double radius, const Vector2& startDir, const Vector2& endDir, bool ccw)
    : center_(center), startDir_(startDir), endDir_(endDir), radius_(radius) {
  startPoint_ = center + startDir * radius;
  endPoint_ = center + endDir * radius;
  const double a = SignedAngle(startDir, endDir);
  // SignedAngle gives the short way round; a sense that disagrees with its sign means the other
  // way. From east to north a is pi/2, so counter-clockwise sweeps pi/2 and clockwise -3pi/2.
  bool longWay = (ccw != (a >= 0));
  sweep_ = std::fabs(a);
  // Near a half circle rounding may give a either sign, but both ways round measure pi, so the
  // choice is dropped.
  if (std::fabs(sweep_ - kPi) <= kGeometricZero) longWay = false;
  if (longWay) sweep_ = 2 * kPi - sweep_;
  if (!ccw) sweep_ = -sweep_;
  startAngle_ = std::atan2(startDir.y, startDir.x);
  // The start angle follows the sweep's sign: [0, 2pi) for counter-clockwise, [-2pi, 0) for
  // clockwise. A counter-clockwise start pointing south becomes 3pi/2 instead of -pi/2.
  if (sweep_ >= 0 && startAngle_ < 0) startAngle_ += 2 * kPi;
  if (sweep_ < 0 && startAngle_ >= 0) startAngle_ -= 2 * kPi;
  halfGap_ = kPi - std::fabs(sweep_) * 0.5;
  if (sweep_ < 0) halfGap_ = -halfGap_;
  length_ = radius * std::fabs(sweep_);

  const Vector2 halfSum = (startDir + endDir) * 0.5;
  // Beyond half a circle the halved sum of the directions points into the gap, not at the arc's
  // middle.
  if (longWay || halfSum.Length() < kGeometricZero) {
    // A half circle has no middle direction from the two ends; the full square holds it.
    box_ = Union(box_, BoundingBox(center.x - radius, center.y - radius, center.x + radius,
                                   center.y + radius));
  } else {
    const Vector2 arcMid = center + halfSum * (radius / halfSum.Length());
    box_ = Union(Union(box_, BoundingBox(startPoint_, arcMid)), BoundingBox(arcMid, endPoint_));
  }
  mapping_ = ParamMapping{0, length_, 0, length_, 1, 0};
}

bool Arc::GetStartVertex(double&, double&) const { return false; }

std::unique_ptr<BaseTraj> Arc::Clone() const { return std::make_unique<Arc>(*this); }

std::unique_ptr<BaseTraj> Arc::Reversed() const {
  // The sense must flip with the ends; swapping the ends alone would describe the rest of the
  // circle.
  return std::make_unique<Arc>(center_, radius_, endDir_, startDir_, sweep_ < 0);
}

double Arc::Project(const Pose& pose, Deviation& dev) const {
  Vector2 d = pose.position - center_;
  double c = d.Length();
  if (c < kGeometricZero) {
    d = endDir_ * 0.6 + startDir_ * 0.4;
    c = 10 * d.Length();
  }
  const Vector2 u = d * (1.0 / c);
  const double a = SignedAngle(startDir_, u);
  double brought = a;
  // Measures the angle in the direction of the sweep, so that it can be compared with the sweep.
  if (sweep_ >= 0 && a < 0) brought = a + 2 * kPi;
  if (sweep_ < 0 && a >= 0) brought = a - 2 * kPi;

  double s = 0;
  double dist = 0;
  Vector2 radial;
  const double at = startAngle_ + brought;
  if (Between(at, startAngle_, startAngle_ + sweep_)) {
    s = radius_ * std::fabs(brought);
    dist = std::fabs(c - radius_);
    radial = u;
  } else if (Between(at, startAngle_ + sweep_, startAngle_ + sweep_ + halfGap_)) {
    s = radius_ * std::fabs(brought);
    radial = endDir_;
    dist = Distance(pose.position, endPoint_);
  } else {
    s = -(radius_ * std::fabs(a));
    radial = startDir_;
    dist = Distance(pose.position, startPoint_);
  }
  const Vector2 foot = center_ + radial * radius_;
  const Vector2 tangent = sweep_ >= 0 ? radial.LeftPerpendicular() : -radial.LeftPerpendicular();
  const Vector2 curvature = radial * (-1.0 / radius_);
  const bool inside = c < radius_;
  const bool rightward = Dot(pose.heading.LeftPerpendicular(), radial) < 0;
  // Seen from inside, the path lies outwards; from outside, inwards. The offset is therefore
  // positive when inside with outwards on the right, or outside with outwards on the left.
  if (inside != rightward) dist = -dist;
  dev = Deviation{dist, foot, tangent, curvature};
  return mapping_.ToParam(s);
}

bool Arc::Print(std::ostream& out) const {
  // The sweep is not written; AppendArc rebuilds it from the two angles in degrees and the closing
  // sense flag.
  out << kArcKind << ' ' << center_ << ' ' << radius_ << ' ' << startAngle_ * kDegreesPerRadian << ' '
      << std::atan2(endDir_.y, endDir_.x) * kDegreesPerRadian << ' ' << (sweep_ >= 0 ? 1 : 0) << '\n';
  out.flush();
  return true;
}

bool Arc::PointAt(double param, Vector2& point, Vector2& tangent, Vector2& curvature) const {
  if (!InRange(GetParamRange(), param)) return false;
  const double s = mapping_.ToLocal(param);
  const double theta = startAngle_ + (sweep_ >= 0 ? s : -s) / radius_;
  const Vector2 r(std::cos(theta), std::sin(theta));
  point = center_ + r * radius_;
  tangent = sweep_ >= 0 ? r.LeftPerpendicular() : -r.LeftPerpendicular();
  curvature = r * (-1.0 / radius_);
  return true;
}

}  // namespace traj
