/*
 * Collects closed outlines and updates their total length, cut edges and bounding box as each one
 * is added.
 */
#include "Guidance/FieldBoundary.h"

#include <cmath>

bool FieldBoundary::Add(const traj::CompoundTraj& outline) {
  traj::CompoundTraj copy(outline);
  if (!copy.Close()) return false;
  const double length = copy.ParamEnd();
  // A NaN length would pass the comparison, so it is tested first. With 60000 m held, another
  // 50000 m is refused.
  if (!std::isfinite(length) || length_ + length > kMaxOutlineLength) {
    tooLarge_ = true;
    return false;
  }
  length_ += length;
  copy.CutIntoEdges(edges_, edgeStep_, true);
  box_ = traj::Union(box_, copy.GetBoundingBox());
  outlines_.push_back(std::move(copy));
  return true;
}

void FieldBoundary::Clear() {
  outlines_.clear();
  edges_.clear();
  length_ = 0;
  tooLarge_ = false;
}

bool FieldBoundary::SampleOne(std::size_t index, std::vector<Yt::YVector3f>& points, double step) const {
  if (index >= outlines_.size()) return false;
  outlines_[index].SampleToPoints3f(points, step);
  return true;
}
