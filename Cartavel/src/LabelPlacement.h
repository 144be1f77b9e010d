#pragma once
// The per-frame placement of label rectangles: a rectangle is placed when it touches or overlaps
// none of the rectangles placed before it in the frame, so an earlier point wins a contested place.

#include "Cartavel/ValueTypes.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Cartavel {

// The rectangles placed in a frame, in the order they were placed, with a grid of screen cells
// that answers whether a rectangle collides with any of them by reading only the rectangles of
// the cells it covers: a frame tries some 800 labels against a few hundred placed ones, which a
// scan of the whole list made the largest part of the frame's own work.
class PlacedLabels {
 public:
  using value_type = TMarshalRect<float>;
  using const_iterator = std::vector<TMarshalRect<float>>::const_iterator;

  PlacedLabels() = default;
  PlacedLabels(std::initializer_list<TMarshalRect<float>> rects);

  void push_back(const TMarshalRect<float>& rect);
  // Whether the rectangle touches or overlaps one placed (the same answer as a scan of the list).
  bool Collides(const TMarshalRect<float>& rect) const;

  std::size_t size() const { return rects_.size(); }
  bool empty() const { return rects_.empty(); }
  const TMarshalRect<float>& operator[](std::size_t i) const { return rects_[i]; }
  const TMarshalRect<float>& back() const { return rects_.back(); }
  const_iterator begin() const { return rects_.begin(); }
  const_iterator end() const { return rects_.end(); }

 private:
  struct CellRange {
    int left, top, right, bottom;
  };
  // The cells a rectangle covers; coordinates outside the grid fall into its border cells, which
  // keeps every pair of colliding rectangles in a common cell.
  static CellRange CellsOf(const TMarshalRect<float>& rect);

  std::vector<TMarshalRect<float>> rects_;
  // Per cell the head of a list of links (-1: none), made at the first rectangle placed.
  std::vector<std::int32_t> heads_;
  struct Link {
    std::int32_t next;
    std::int32_t rect;
  };
  std::vector<Link> links_;
  // Rectangles with a NaN coordinate, tried one by one: the collision test can still meet them
  // on their other coordinates.
  std::vector<std::int32_t> unGridded_;
};

// Both valid: the rectangle holding both; one valid: that one; neither: the empty rectangle.
TMarshalRect<float> UniteRects(const TMarshalRect<float>& a, const TMarshalRect<float>& b);

// Touching edges collide.
bool RectsCollide(const TMarshalRect<float>& a, const TMarshalRect<float>& b);

enum class LabelPlacement { NothingToPlace, Placed, Collided };

// An empty rectangle places nothing; a free one is appended to `placed`; a colliding one leaves
// `placed` as it was.
LabelPlacement PlaceLabelRect(const TMarshalRect<float>& rect, PlacedLabels& placed);

}  // namespace Cartavel
