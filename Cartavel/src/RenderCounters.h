/*
 * Gathers positions while a frame draws: AddPoint raises the count and stores the position, and
 * Reset clears both, so the count matches the length of the range.
 */
#pragma once
// The screen positions of the single points the current frame drew.

#include "Cartavel/IRenderCounters.h"

#include <vector>

namespace Cartavel {

class RenderCounters : public virtual IRenderCounters {
 public:
  RenderCounters() { Reset(); }
  virtual ~RenderCounters() = default;
  int GetPointCount() override { return pointCount_; }
  // The range points into points_, so it must not be used after the next AddPoint or Reset.
  ValueRange<const PointF*> GetPoints() override {
    if (points_.empty()) return {nullptr, nullptr};
    return {points_.data(), points_.data() + points_.size()};
  }
  void Reset() {
    pointCount_ = 0;
    points_.clear();
  }
  void AddPoint(const PointF& point) {
    ++pointCount_;
    points_.push_back(point);
  }

 private:
  int pointCount_ = 0;
  std::vector<PointF> points_;
};

}  // namespace Cartavel
