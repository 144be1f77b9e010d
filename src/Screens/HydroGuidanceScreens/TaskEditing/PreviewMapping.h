#pragma once
// The north-up previews of the builders and of the trim and path screens: a box in screen
// pixels, and the scale and centring offsets that fit a set of task points into it with 5 pixels
// free on each side. Task x is north (screen up), y east (screen right).
#include <vector>

#include "Coordinates/YVector.h"

namespace HydroTaskEditing {

struct PreviewBox {
  float left, top, right, bottom;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  // Left and top inclusive, right and bottom exclusive.
  bool Contains(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class PreviewMapping {
 public:
  explicit PreviewMapping(const PreviewBox& box) : box_(box) {}
  // False, and no usable mapping, without points or when they give no finite scale (all in one
  // place). A zero extent in one direction leaves the other one to decide.
  bool Fit(const std::vector<Yt::YVector3f>& points);
  bool Usable() const { return usable_; }
  float Scale() const { return scale_; }
  float ScreenX(float east) const { return (east - minY_) * scale_ + offsetX_ + box_.left; }
  float ScreenY(float north) const { return box_.bottom - offsetY_ - (north - minX_) * scale_; }
  // The task point under a screen point.
  Yt::YVector3f ToTask(float x, float y) const;
  const PreviewBox& Box() const { return box_; }
  float MinX() const { return minX_; }
  float MaxX() const { return maxX_; }
  float MinY() const { return minY_; }
  float MaxY() const { return maxY_; }

 private:
  PreviewBox box_;
  bool usable_ = false;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

// Whether the points span at least `extent` metres both north and east (two points at least).
bool SpansBothWays(const std::vector<Yt::YVector3f>& points, float extent);

}  // namespace HydroTaskEditing
