#pragma once
// The outline of a tractor field: closed chains, and their straight edges cut every 0.5 m for the
// scan-line tests of the planner.

#include <vector>

#include "Guidance/traj/CompoundTraj.h"
#include "Coordinates/YVector.h"

class FieldBoundary {
 public:
  // The longest outline all chains together may have. The edges are cut every 0.5 m, so one
  // damaged coordinate of a file (a point thousands of kilometres off) would otherwise cost
  // minutes and gigabytes; a real field's outline is a few kilometres.
  static constexpr double kMaxOutlineLength = 100000.0;

  // Copies and closes the outline; false (nothing added) for an outline without points, and for
  // one that would take the outlines past kMaxOutlineLength (TooLarge() then tells so).
  bool Add(const traj::CompoundTraj& outline);
  bool TooLarge() const { return tooLarge_; }
  // Kept until the next Clear: a reader that drops a refused file's outlines still tells why.
  void MarkTooLarge() { tooLarge_ = true; }
  // The box only grows: it keeps what it had.
  void Clear();
  // Appends outline `index` sampled every `step` metres to a drawing list, as (x, y, 0) floats.
  bool SampleOne(std::size_t index, std::vector<Yt::YVector3f>& points, double step) const;

  const std::vector<traj::CompoundTraj>& Outlines() const { return outlines_; }
  const std::vector<BoundaryEdge>& Edges() const { return edges_; }
  const traj::BoundingBox& Box() const { return box_; }
  double EdgeStep() const { return edgeStep_; }

 private:
  std::vector<traj::CompoundTraj> outlines_;
  double edgeStep_ = 0.5;
  double length_ = 0;
  bool tooLarge_ = false;
  std::vector<BoundaryEdge> edges_;
  traj::BoundingBox box_;
};
