#pragma once
// The tree of one-position cells over a leaf's points, kept up to date as points arrive and leave,
// so that the first walk after a change only lays the cells out (`LeafTrieLayout`) instead of
// sorting the leaf's points again (`LeafLayoutBuilder`).
//
// It is the tree the batch build makes, by the same rules (`QuadTreeSplit`): a cell splits while
// it holds two points or more that are not one position, above the depth cap; the leaf's own cell
// decides by the leaf's extent, the cells below by their points' extent; a position goes to the
// quadrant `ChildFor` picks. Which quadrant a position takes does not depend on the other points,
// so a change can only turn the cells on its own path from split to whole or back, and an insertion
// or a removal walks that path alone.

#include "Cartavel/ValueTypes.h"
#include "QuadTreeLeafEntry.h"

#include <cstdint>
#include <vector>

namespace Cartavel {

class LeafTrie {
 public:
  // A quadrant that holds no point.
  static constexpr std::int32_t kEmpty = INT32_MIN;

  // The leaf as it stands: its points by their place in it, its cell, depth and extent.
  struct Leaf {
    const QuadTreeLeafEntry* items;
    std::uint32_t count;
    TMarshalRect<double> cell;
    int depth;
    int maxDepth;
    TMarshalRect<double> extent;
  };

  // A split cell. Its quadrants are codes: a split's index, the bitwise complement of the first
  // point of a one-position cell (its points are a list through `Next`), or `kEmpty`.
  struct Node {
    // Of the points below, positions that are not numbers left out (as the batch build's pass
    // leaves them out).
    TMarshalRect<double> extent;
    std::int32_t quadrants[4];
    std::uint32_t count;  // points below
    // Where the node hangs: its parent's index times four plus the quadrant, or `kTop`.
    std::uint32_t parent;
  };

  // Forgets every point; `release` gives the memory back too.
  void Clear(bool release);
  // Whether the kept cells are those of `leaf`'s cell and points (the cell of a root whose points
  // are all at one place follows them).
  bool Fits(const Leaf& leaf) const;
  // Every cell again from the leaf's points.
  void Rebuild(const Leaf& leaf);
  // The leaf's last point has just been added (its extent holds it).
  void Insert(const Leaf& leaf);
  // The point at `at` leaves: called while the leaf still holds it, before `Moved` and `Settle`.
  void Unlink(const Leaf& leaf, std::uint32_t at);
  // The leaf moved its last point from `from` to `to` (the place a removal left) and shrank by one.
  void Moved(std::uint32_t from, std::uint32_t to);
  // After a removal, once the leaf's extent is known again: the leaf's own cell split or whole.
  void Settle(const Leaf& leaf);

  std::int32_t Top() const { return top_; }
  const Node& NodeAt(std::int32_t code) const { return nodes_[static_cast<std::uint32_t>(code)]; }
  // The next point of the same one-position cell, or -1.
  std::int32_t Next(std::uint32_t point) const { return next_[point]; }
  std::uint32_t Points() const { return static_cast<std::uint32_t>(next_.size()); }
  // The memory a layout reads, for a walk to ask for ahead of it.
  const Node* Nodes() const { return nodes_.data(); }
  std::size_t NodeCount() const { return nodes_.size(); }
  const std::int32_t* Nexts() const { return next_.data(); }

 private:
  static constexpr std::uint32_t kTop = UINT32_MAX;
  std::int32_t& At(std::uint32_t slot) { return slot == kTop ? top_ : nodes_[slot >> 2].quadrants[slot & 3]; }
  std::uint32_t NewNode();
  std::int32_t Group(const std::uint32_t* points, std::uint32_t n, std::uint32_t slot);
  std::int32_t Build(const Leaf& leaf, const TMarshalRect<double>& cell, int depth, std::uint32_t* points,
                     std::uint32_t n, const TMarshalRect<double>* topExtent, std::uint32_t slot);
  // The points below a code, appended; the splits below are freed.
  void Gather(std::int32_t code, std::vector<std::uint32_t>& out);
  TMarshalRect<double> ExtentOf(const Leaf& leaf, std::int32_t code) const;
  // The cell and depth of a split, from the leaf's down through its parents.
  void CellOf(const Leaf& leaf, std::uint32_t node, TMarshalRect<double>& cell, int& depth) const;

  std::vector<Node> nodes_;
  std::vector<std::uint32_t> free_;
  // Of each point by its place in the leaf: the next point of its one-position cell, and where
  // that cell's first point is kept (as `Node::parent` says where a node hangs).
  std::vector<std::int32_t> next_;
  std::vector<std::uint32_t> slot_;
  std::int32_t top_ = kEmpty;
  TMarshalRect<double> cell_ = TMarshalRect<double>::Empty();
  // The points of a cell being joined or split.
  std::vector<std::uint32_t> scratch_;
};

}  // namespace Cartavel
