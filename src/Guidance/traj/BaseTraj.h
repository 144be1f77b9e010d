#pragma once
// A piece of a guidance path: a straight segment or a circular arc.

#include <memory>
#include <ostream>

#include "Guidance/traj/BoundingBox.h"
#include "Guidance/traj/ParamMapping.h"
#include "Guidance/traj/Pose.h"

namespace traj {

enum PieceKind { kSegmentKind = 0, kArcKind = 1 };

class BaseTraj {
 public:
  virtual ~BaseTraj() = default;
  virtual int GetType() const = 0;
  // Corner point of a straight piece; arcs have none.
  virtual bool GetStartVertex(double& x, double& y) const = 0;
  virtual std::unique_ptr<BaseTraj> Clone() const = 0;
  // Starts with the default mapping of a new piece; the receiving chain gives it its slice.
  virtual std::unique_ptr<BaseTraj> Reversed() const = 0;
  virtual BoundingBox GetBoundingBox() const = 0;
  // Answers the chain parameter of the foot, unclamped (below the range before the start).
  virtual double Project(const Pose& pose, Deviation& dev) const = 0;
  // One line of the chain's text file.
  virtual bool Print(std::ostream& out) const = 0;
  // False outside the half-open range; nothing is written then.
  virtual bool PointAt(double param, Vector2& point, Vector2& tangent, Vector2& curvature) const = 0;

  ParamRange GetParamRange() const { return mapping_.Range(); }
  void SetParamRange(double a, double b) { mapping_.SetParamRange(a, b); }

 protected:
  ParamMapping mapping_;
};

}  // namespace traj
