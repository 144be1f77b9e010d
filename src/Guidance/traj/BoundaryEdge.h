#pragma once
#include <utility>

// One straight edge of a field outline, in whatever frame the holder works in.
struct BoundaryEdge {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
  bool flipped = false;

  void Flip() {
    std::swap(x0, x1);
    std::swap(y0, y1);
    flipped = !flipped;
  }
};
