/*
 * Stores points in a fixed-size ring where head_ is the slot of the newest point and count_ tells
 * how many slots behind it are filled, so a change to one has to keep the other in step.
 */
#include "Guidance/Hydro/RecordedPath.h"

namespace HydroGuidance {

RecordedPath::RecordedPath(int capacity) : points_(static_cast<std::size_t>(capacity > 0 ? capacity : 1)) {}

int RecordedPath::Slot(int k) const {
  const int capacity = Capacity();
  // The C++ remainder keeps the sign of the dividend, so capacity is added once more: with 5
  // slots, head_ 1 and k = -3, the sum -2 ends as slot 3.
  return ((head_ + k) % capacity + capacity) % capacity;
}

PathPoint& RecordedPath::At(int k) { return points_[static_cast<std::size_t>(Slot(k))]; }
const PathPoint& RecordedPath::At(int k) const { return points_[static_cast<std::size_t>(Slot(k))]; }

bool RecordedPath::Append(const PathPoint& point, float minSpacing) {
  if (!point.position.IsFinite()) return false;
  if (count_ > 0 && (point.position - At(0).position).Length2() < minSpacing) return false;
  head_ = (head_ + 1) % Capacity();
  points_[static_cast<std::size_t>(head_)] = point;
  if (count_ < Capacity()) ++count_;
  return true;
}

void RecordedPath::Clear() {
  points_.assign(points_.size(), PathPoint{});
  head_ = -1;
  count_ = 0;
}

void RecordedPath::Shift(const Yt::YVector3d& shift) {
  // Relative indexes reach exactly the stored points, wherever the ring has wrapped.
  for (int k = 0; k > -count_; --k) {
    Yt::YVector3f& p = At(k).position;
    p.x = static_cast<float>(p.x - shift.x);
    p.y = static_cast<float>(p.y - shift.y);
    p.z = static_cast<float>(p.z - shift.z);
  }
}

}  // namespace HydroGuidance
