#pragma once
// The outline of a tractor field: closed chains, and their straight edges cut every 0.5 m for the
// scan-line tests of the planner.

#include <vector>

#include "Guidance/traj/CompoundTraj.h"

class FieldBoundary {
 public:
  // Copies and closes the outline; false (nothing added) for an outline without points.
  bool Add(const traj::CompoundTraj& outline);
  // The box only grows: it keeps what it had.
  void Clear();
  bool SampleOne(std::size_t index, std::vector<traj::Vector2>& points, double step) const;

  const std::vector<traj::CompoundTraj>& Outlines() const { return outlines_; }
  const std::vector<BoundaryEdge>& Edges() const { return edges_; }
  const traj::BoundingBox& Box() const { return box_; }
  double EdgeStep() const { return edgeStep_; }

 private:
  std::vector<traj::CompoundTraj> outlines_;
  double edgeStep_ = 0.5;
  std::vector<BoundaryEdge> edges_;
  traj::BoundingBox box_;
};
