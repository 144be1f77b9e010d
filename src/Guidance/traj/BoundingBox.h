#pragma once

#include <algorithm>

#include "Guidance/traj/Vector2.h"

namespace traj {

// Every piece starts its box at the origin and grows it by Union, so a box always holds (0, 0).
struct BoundingBox {
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;

  BoundingBox() = default;
  BoundingBox(double x0, double y0, double x1, double y1) : minX(x0), minY(y0), maxX(x1), maxY(y1) {}
  BoundingBox(const Vector2& first, const Vector2& second)
      : minX(first.x), minY(first.y), maxX(second.x), maxY(second.y) {}
};

// The other box's corners may come in any order.
inline BoundingBox Union(const BoundingBox& box, const BoundingBox& other) {
  return {std::min(box.minX, std::min(other.minX, other.maxX)),
          std::min(box.minY, std::min(other.minY, other.maxY)),
          std::max(box.maxX, std::max(other.minX, other.maxX)),
          std::max(box.maxY, std::max(other.minY, other.maxY))};
}

}  // namespace traj
