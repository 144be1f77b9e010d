/*
 * Decides which label rectangles fit on the screen, using a uniform grid to limit the comparisons.
 * Placing a rectangle links its index into each cell it covers, and a collision query walks the
 * links of the cells under the new rectangle. Rectangles that fail IsValid bypass the grid and are
 * compared one by one. PlaceLabelRect joins the two steps, query first and append second, since a
 * rectangle appended first would collide with itself.
 */
#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace Cartavel {

namespace {

// 64 px cells over -1024..3072 px each way: a label of a name covers one or two, and a screen
// beyond that range only makes its border cells fuller.
constexpr float kCellSize = 64.0f;
constexpr float kGridOrigin = -1024.0f;
constexpr int kGridCells = 64;

// Coordinate 100 gives 1124 / 64 = 17.56, so cell 17; 3072 gives 64 and is held to 63. The negated
// comparisons send NaN to cell 0, and both bounds are tested before the cast because converting an
// out-of-range float to int is undefined.
int CellIndex(float coordinate) {
  // A power of two: the product is the quotient exactly; truncation is the floor from 0 up.
  const float c = (coordinate - kGridOrigin) * (1.0f / kCellSize);
  // Infinities and far coordinates land in the border cells.
  if (!(c >= 0.0f)) return 0;
  if (!(c < static_cast<float>(kGridCells))) return kGridCells - 1;
  return static_cast<int>(c);
}

}  // namespace

PlacedLabels::PlacedLabels(std::initializer_list<TMarshalRect<float>> rects) {
  for (const TMarshalRect<float>& r : rects) push_back(r);
}

PlacedLabels::CellRange PlacedLabels::CellsOf(const TMarshalRect<float>& r) {
  // Ordering the edges first keeps the cell loops from running empty when left exceeds right.
  return {CellIndex(std::min(r.left, r.right)), CellIndex(std::min(r.top, r.bottom)),
          CellIndex(std::max(r.left, r.right)), CellIndex(std::max(r.top, r.bottom))};
}

void PlacedLabels::push_back(const TMarshalRect<float>& rect) {
  const std::int32_t index = static_cast<std::int32_t>(rects_.size());
  rects_.push_back(rect);
  if (!rect.IsValid()) {
    unGridded_.push_back(index);
    return;
  }
  if (heads_.empty()) heads_.assign(static_cast<std::size_t>(kGridCells * kGridCells), -1);
  const CellRange cells = CellsOf(rect);
  for (int y = cells.top; y <= cells.bottom; ++y) {
    for (int x = cells.left; x <= cells.right; ++x) {
      // New links go to the front of the cell's list. A first rectangle from (0, 0) to (100, 20)
      // covers columns 16 and 17 of row 16, so cells 1040 and 1041 get links 0 and 1, both with
      // next -1 and rectangle 0.
      std::int32_t& head = heads_[static_cast<std::size_t>(y * kGridCells + x)];
      links_.push_back({head, index});
      head = static_cast<std::int32_t>(links_.size() - 1);
    }
  }
}

bool PlacedLabels::Collides(const TMarshalRect<float>& rect) const {
  if (!rect.IsValid()) {
    return std::any_of(rects_.begin(), rects_.end(), [&](const TMarshalRect<float>& q) { return RectsCollide(rect, q); });
  }
  for (const std::int32_t i : unGridded_)
    if (RectsCollide(rect, rects_[static_cast<std::size_t>(i)])) return true;
  // The cell heads do not exist until a valid rectangle is placed, and indexing them earlier would
  // read past the vector.
  if (heads_.empty()) return false;
  const CellRange cells = CellsOf(rect);
  for (int y = cells.top; y <= cells.bottom; ++y) {
    for (int x = cells.left; x <= cells.right; ++x) {
      for (std::int32_t at = heads_[static_cast<std::size_t>(y * kGridCells + x)]; at >= 0; at = links_[static_cast<std::size_t>(at)].next) {
        // A rectangle sharing several cells may be tested more than once, which costs time but
        // does not change the answer.
        if (RectsCollide(rect, rects_[static_cast<std::size_t>(links_[static_cast<std::size_t>(at)].rect)])) return true;
      }
    }
  }
  return false;
}

TMarshalRect<float> UniteRects(const TMarshalRect<float>& a, const TMarshalRect<float>& b) {
  const bool av = a.IsValid(), bv = b.IsValid();
  if (av && bv) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
  }
  if (av) return a;
  if (bv) return b;
  return TMarshalRect<float>::Empty();
}

// The bounds are inclusive: a right edge at 10 meets a left edge at 10. Argument order matters for
// NaN, because std::max and std::min return their first argument when a comparison fails: a NaN in
// r makes the test false, while one in q is passed over. Collides therefore passes the new
// rectangle first.
bool RectsCollide(const TMarshalRect<float>& r, const TMarshalRect<float>& q) {
  return std::max(r.left, q.left) <= std::min(r.right, q.right) &&
         std::max(r.top, q.top) <= std::min(r.bottom, q.bottom);
}

LabelPlacement PlaceLabelRect(const TMarshalRect<float>& rect, PlacedLabels& placed) {
  if (!rect.IsValid()) return LabelPlacement::NothingToPlace;
  if (placed.Collides(rect)) return LabelPlacement::Collided;
  placed.push_back(rect);
  return LabelPlacement::Placed;
}

}  // namespace Cartavel
