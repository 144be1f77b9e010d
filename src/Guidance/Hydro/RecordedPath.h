#pragma once
// The vessel's recorded path: a ring of the newest points. At(0) is the newest, At(-1) the one
// before it, down to At(-(Count() - 1)).

#include <cstdint>
#include <vector>

#include "Coordinates/YVector.h"

namespace HydroGuidance {

struct PathPoint {
  Yt::YVector3f position;
  float angle1 = 0, angle2 = 0, angle3 = 0;
  std::int64_t time = 0;
  int solutionType = 0;
};

class RecordedPath {
 public:
  static constexpr int kDefaultCapacity = 3000;

  explicit RecordedPath(int capacity = kDefaultCapacity);

  int Capacity() const { return static_cast<int>(points_.size()); }
  int Count() const { return count_; }
  // k = 0, -1, ..., -(Count() - 1).
  PathPoint& At(int k);
  const PathPoint& At(int k) const;

  // Appended when the ring is empty or the point lies at least minSpacing (x/y) from the newest;
  // a full ring overwrites its oldest point. Non-finite positions are refused.
  bool Append(const PathPoint& point, float minSpacing);
  void Clear();
  // Every stored point moves by -shift (the origin moved by shift).
  void Shift(const Yt::YVector3d& shift);

 private:
  int Slot(int k) const;

  std::vector<PathPoint> points_;
  int head_ = -1;
  int count_ = 0;
};

}  // namespace HydroGuidance
