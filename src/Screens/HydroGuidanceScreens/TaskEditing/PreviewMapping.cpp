#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewMapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace HydroTaskEditing {

bool PreviewMapping::Fit(const std::vector<Yt::YVector3f>& points) {
  usable_ = false;
  if (points.empty()) return false;
  minX_ = maxX_ = points[0].x;
  minY_ = maxY_ = points[0].y;
  for (const auto& p : points) {
    minX_ = std::min(minX_, p.x), maxX_ = std::max(maxX_, p.x);
    minY_ = std::min(minY_, p.y), maxY_ = std::max(maxY_, p.y);
  }
  const double east = static_cast<double>(maxY_) - minY_, north = static_cast<double>(maxX_) - minX_;
  const double inf = std::numeric_limits<double>::infinity();
  const double scale = std::min(east > 0 ? (box_.Width() - 10) / east : inf, north > 0 ? (box_.Height() - 10) / north : inf);
  if (!std::isfinite(scale) || scale <= 0) return false;
  scale_ = static_cast<float>(scale);
  offsetX_ = static_cast<float>((box_.Width() - scale * east) / 2);
  offsetY_ = static_cast<float>((box_.Height() - scale * north) / 2);
  usable_ = true;
  return true;
}

Yt::YVector3f PreviewMapping::ToTask(float x, float y) const {
  const float east = (x - box_.left - offsetX_) / scale_ + minY_;
  const float north = (box_.bottom - offsetY_ - y) / scale_ + minX_;
  return {north, east, 0};
}

bool SpansBothWays(const std::vector<Yt::YVector3f>& points, float extent) {
  if (points.size() < 2) return false;
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const auto& p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return maxX - minX >= extent && maxY - minY >= extent;
}

}  // namespace HydroTaskEditing
