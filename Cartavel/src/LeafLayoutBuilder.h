#pragma once
// Makes the cells of a leaf (`GeomertyQuadTreeItem::LeafLayout`): those of a tree of one-position
// leaves over the leaf's points, the split cells in walk order with their quadrants, the unsplit
// ones as a walk draws them, and each cell's first point (the smallest by shared owner, then by
// place in the leaf).
//
// `Build` gives every point its quadrants of several levels at once, as a code of two bits a
// level, sorts the points by code once and reads the cells off the sorted order. `BuildByLevels`
// sorts the points into their quadrants level by level; `Build` hands it what the codes cannot
// decide exactly (a position outside its quadrant by rounding, a group still together after the
// coded levels, a position that is not finite), so both make the same cells.

#include "GeomertyQuadTreeItem.h"

#include <boost/container/small_vector.hpp>

#include <cstdint>

namespace Cartavel {

class LeafLayoutBuilder {
 public:
  using LeafSet = GeomertyQuadTreeItem::LeafSet;
  using LeafLayout = GeomertyQuadTreeItem::LeafLayout;

  // Fills an empty `layout` with the cells of `items`, the points of `node`.
  LeafLayoutBuilder(GeomertyQuadTreeItem* node, const LeafSet& items, LeafLayout& layout);
  LeafLayoutBuilder(const LeafLayoutBuilder&) = delete;
  LeafLayoutBuilder& operator=(const LeafLayoutBuilder&) = delete;

  // The leaf's quadrant code (see `LeafLayout::Split::quadrants`); `extent` holds its points. Use
  // one of the two once a builder.
  std::int32_t Build(const TMarshalRect<double>& cell, int depth, const TMarshalRect<double>& extent);
  std::int32_t BuildByLevels(const TMarshalRect<double>& cell, int depth, const TMarshalRect<double>& extent);

  // Whether `Build` read the cells off the codes (else it sorted the whole leaf level by level).
  bool UsedCodes() const { return usedCodes_; }

  // The most levels a code holds.
  static constexpr int kCodeLevels = 6;

 private:
  struct Made {
    std::int32_t code;
    std::uint32_t first;  // the cell's first point, by its place in the leaf
  };
  struct Pass;
  // The columns (or rows) of the leaf's cell after `levels_` halvings, as the splits make them.
  struct Axis {
    // The sides of every interval down to the columns, as `QuadrantOf` makes a cell's halves: the
    // leaf's at 1, the halves of t at 2t and 2t + 1 (column c of level l at 2^l + c).
    double low[2 << kCodeLevels];
    double high[2 << kCodeLevels];
    // The split line between column c and c + 1 (the last is +inf).
    double split[1 << kCodeLevels];
    // The split line before column c (the first is -inf).
    double below[1 << kCodeLevels];
    // The most a position of column c may be and still lie in its quadrant at every level.
    double most[1 << kCodeLevels];
    double origin, scale;
    // Whether a guess of the column from the scaled position is off by one at most: the columns
    // are wide against the ulps of their sides.
    bool plain;
  };

  bool Before(std::uint32_t a, std::uint32_t b) const;
  Made One(const TMarshalRect<double>& cell, std::uint32_t point);
  Made Finish(std::uint32_t at, const TMarshalRect<double>& cell, std::uint32_t first, double smallestSplit,
              std::uint32_t drawnBegin, const std::int32_t* quadrants, std::uint8_t made);
  Made Whole(const TMarshalRect<double>& cell, const std::uint32_t* points, std::size_t n);
  bool FastPass(const std::uint32_t* points, std::size_t n, const TMarshalRect<double>* quadrants, std::uint8_t* keys,
                Pass& pass) const;
  void ExactPass(const TMarshalRect<double>& cell, const std::uint32_t* points, std::size_t n,
                 const TMarshalRect<double>* quadrants, std::uint8_t* keys, Pass& pass) const;
  Made Split(const TMarshalRect<double>& cell, int depth, const TMarshalRect<double>* extent, std::uint32_t begin,
             std::uint32_t end, std::uint32_t from);
  Made Pair(const TMarshalRect<double>& cell, int depth, std::uint32_t a, std::uint32_t b);

  bool Code(const TMarshalRect<double>& cell, const TMarshalRect<double>& extent, std::uint32_t* low,
            std::uint32_t* high);
  bool MakeAxis(double low, double high, Axis& axis) const;
  template <bool kChecked>
  static std::uint32_t Column(const Axis& axis, double v, std::uint32_t last, bool& outside);
  template <bool kChecked>
  bool CodeAll(std::uint32_t* low, std::uint32_t* high);
  void SortByCode(std::uint32_t* low, std::uint32_t* high);
  bool OnePositionAt(std::uint32_t begin, std::uint32_t end) const;
  bool Stacked(const TMarshalRect<double>& cell, int depth, std::int32_t& top);
  Made Coded(const TMarshalRect<double>& cell, int depth, int level, std::uint32_t begin, std::uint32_t end);

  GeomertyQuadTreeItem* node_;
  const LeafSet& items_;
  LeafLayout& layout_;
  const std::uint32_t n_;
  // The leaf's points by their place in it, twice: each level sorts from one half into the other.
  boost::container::small_vector<std::uint32_t, 2 * GeomertyQuadTreeItem::kLeafCapacity> order_;
  // Each point's quadrant at the level that sorts it, by its place in the level's cell.
  boost::container::small_vector<std::uint8_t, GeomertyQuadTreeItem::kLeafCapacity> keys_;
  // The coded levels: each point's code by its place in the leaf, then in `order_`'s sorted order.
  // A code holds the quadrants in its low 16 bits, and its column's and row's interval of the last
  // coded level (`Axis::low`) in the bytes above, so a cell of any coded level is read off it.
  int levels_ = 0;
  boost::container::small_vector<std::uint32_t, 2 * GeomertyQuadTreeItem::kLeafCapacity> codes_;
  Axis x_, y_;
  // Above every split tolerance of a group of the leaf's points.
  double tolerance_ = 0.0;
  bool usedCodes_ = false;
  // The cells made so far in `layout_.drawn`, which holds a place for each of the leaf's points.
  std::uint32_t drawnCount_ = 0;
};

}  // namespace Cartavel
