/*
 * Keeps a quadtree of a leaf's points current by redoing just the cells a change touches.
 * `Rebuild` makes the whole tree through `Build`, while `Insert` walks down from the top and
 * `Unlink` climbs from the point's cell, each calling `Build` or `Group` where a cell turns split
 * or whole. Splits live in `nodes_` and refer to each other by index; `next_` and `slot_` run
 * parallel to the leaf's points, so a point's place in the leaf is its name here. A removal
 * therefore goes `Unlink`, `Moved`, `Settle`, in that order, because the first two read links the
 * next one changes.
 */
#include "LeafTrie.h"

#include "QuadTreeSplit.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Cartavel {

using namespace QuadTreeSplit;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The neutral start for `Take`: the first number replaces an infinity, and merging this extent
// into another changes nothing, so empty quadrants need no special case.
constexpr TMarshalRect<double> kNoExtent{kInf, kInf, -kInf, -kInf};

// As the batch build's pass takes a position in: `std::min` keeps the extent where the position
// is not a number.
void Take(TMarshalRect<double>& extent, PointD p) {
  extent.left = std::min(extent.left, p.x);
  extent.top = std::min(extent.top, p.y);
  extent.right = std::max(extent.right, p.x);
  extent.bottom = std::max(extent.bottom, p.y);
}

void Take(TMarshalRect<double>& extent, const TMarshalRect<double>& other) {
  extent.left = std::min(extent.left, other.left);
  extent.top = std::min(extent.top, other.top);
  extent.right = std::max(extent.right, other.right);
  extent.bottom = std::max(extent.bottom, other.bottom);
}

// Strict on purpose of the edges: a point on a side may be the one that holds the side there, and
// a position that is not a number fails as well. `Unlink` skips the recomputation just for points
// that pass.
bool Inner(const TMarshalRect<double>& extent, PointD p) {
  return extent.left < p.x && p.x < extent.right && extent.top < p.y && p.y < extent.bottom;
}

std::size_t QuadrantFor(const TMarshalRect<double>& cell, const TMarshalRect<double>* quadrants, PointD p) {
  return ChildFor(cell, p, 4, [&](std::size_t k) -> const TMarshalRect<double>& { return quadrants[k]; });
}

void Quadrants(const TMarshalRect<double>& cell, TMarshalRect<double>* quadrants) {
  // Quadrants 0, 1, 2, 3 are the pairs (0,0), (1,0), (0,1), (1,1). `CellOf`, `Unlink` and the
  // layout take a quadrant number apart in the same way.
  for (int k = 0; k < 4; ++k) quadrants[k] = QuadrantOf(cell, k % 2, k / 2);
}

}  // namespace

void LeafTrie::Clear(bool release) {
  if (release) {
    *this = LeafTrie();
    return;
  }
  nodes_.clear();
  free_.clear();
  next_.clear();
  slot_.clear();
  top_ = kEmpty;
  cell_ = TMarshalRect<double>::Empty();
}

bool LeafTrie::Fits(const Leaf& leaf) const {
  // Bit for bit: an unset cell is not a number.
  return Points() == leaf.count && std::memcmp(&cell_, &leaf.cell, sizeof cell_) == 0;
}

std::uint32_t LeafTrie::NewNode() {
  // An entry from `free_` still holds its old contents, so the caller has to assign the whole
  // node.
  if (!free_.empty()) {
    const std::uint32_t at = free_.back();
    free_.pop_back();
    return at;
  }
  nodes_.emplace_back();
  return static_cast<std::uint32_t>(nodes_.size() - 1);
}

std::int32_t LeafTrie::Group(const std::uint32_t* points, std::uint32_t n, std::uint32_t slot) {
  // Points {5, 2, 7} become the list 5 -> 2 -> 7 -> -1, all with the same slot, and the code
  // returned is ~5 = -6. Needs at least one point.
  for (std::uint32_t i = 0; i < n; ++i) {
    next_[points[i]] = i + 1 < n ? static_cast<std::int32_t>(points[i + 1]) : -1;
    slot_[points[i]] = slot;
  }
  return ~static_cast<std::int32_t>(points[0]);
}

// The batch build's rule for one cell and what lies below it.
std::int32_t LeafTrie::Build(const Leaf& leaf, const TMarshalRect<double>& cell, int depth, std::uint32_t* points,
                             std::uint32_t n, const TMarshalRect<double>* topExtent, std::uint32_t slot) {
  if (n == 0) return kEmpty;
  // The depth cap ends the recursion for points that differ but would take very many splits to
  // part.
  if (n == 1 || depth >= leaf.maxDepth) return Group(points, n, slot);
  TMarshalRect<double> extent = kNoExtent;
  for (std::uint32_t i = 0; i < n; ++i) Take(extent, leaf.items[points[i]].position);
  // `Rebuild` alone passes `topExtent`, for the leaf's own cell; the node still stores the extent
  // measured here.
  if (OnePosition(topExtent != nullptr ? *topExtent : extent)) return Group(points, n, slot);
  const std::uint32_t at = NewNode();
  nodes_[at] = {extent, {kEmpty, kEmpty, kEmpty, kEmpty}, n, slot};
  TMarshalRect<double> quadrants[4];
  Quadrants(cell, quadrants);
  boost::container::small_vector<std::uint8_t, 16> keys(n);
  std::uint32_t counts[4] = {0, 0, 0, 0};
  for (std::uint32_t i = 0; i < n; ++i) {
    const auto k = QuadrantFor(cell, quadrants, leaf.items[points[i]].position);
    keys[i] = static_cast<std::uint8_t>(k);
    ++counts[k];
  }
  boost::container::small_vector<std::uint32_t, 16> sorted(n);
  // A counting sort by quadrant that keeps the points' order: counts {2, 0, 3, 1} give offsets {0,
  // 2, 2, 5}. The scatter below advances `offsets`, so `starts` keeps the beginnings for the
  // recursion.
  std::uint32_t offsets[4] = {0, counts[0], counts[0] + counts[1], counts[0] + counts[1] + counts[2]};
  const std::uint32_t starts[4] = {offsets[0], offsets[1], offsets[2], offsets[3]};
  for (std::uint32_t i = 0; i < n; ++i) sorted[offsets[keys[i]]++] = points[i];
  for (std::uint32_t k = 0; k < 4; ++k) {
    // Not through a reference: the nodes below may move the node's storage.
    const std::int32_t code = Build(leaf, quadrants[k], depth + 1, sorted.data() + starts[k], counts[k], nullptr, at * 4 + k);
    nodes_[at].quadrants[k] = code;
  }
  return static_cast<std::int32_t>(at);
}

void LeafTrie::Rebuild(const Leaf& leaf) {
  nodes_.clear();
  free_.clear();
  next_.resize(leaf.count);
  slot_.resize(leaf.count);
  cell_ = leaf.cell;
  scratch_.resize(leaf.count);
  for (std::uint32_t i = 0; i < leaf.count; ++i) scratch_[i] = i;
  // `Build` sorts into buffers of its own and leaves `scratch_` alone, so the pointer stays good
  // through the recursion.
  top_ = leaf.count == 0 ? kEmpty : Build(leaf, leaf.cell, leaf.depth, scratch_.data(), leaf.count, &leaf.extent, kTop);
}

void LeafTrie::Gather(std::int32_t code, std::vector<std::uint32_t>& out) {
  if (code == kEmpty) return;
  if (code < 0) {
    for (std::int32_t p = ~code; p >= 0; p = next_[static_cast<std::uint32_t>(p)]) out.push_back(static_cast<std::uint32_t>(p));
    return;
  }
  const auto at = static_cast<std::uint32_t>(code);
  // Frees a split after its quadrants have been read. The lists in `next_` must still be whole, so
  // a caller gathers first and calls `Group` or `Build`, which rewrite them, afterwards.
  for (std::int32_t quadrant : nodes_[at].quadrants) Gather(quadrant, out);
  free_.push_back(at);
}

void LeafTrie::Insert(const Leaf& leaf) {
  // Anything but exactly one new point in an unchanged cell means the kept tree is of another
  // state of the leaf, and it is made again.
  if (leaf.count == 0 || Points() + 1 != leaf.count || std::memcmp(&cell_, &leaf.cell, sizeof cell_) != 0) {
    Rebuild(leaf);
    return;
  }
  const std::uint32_t point = leaf.count - 1;
  next_.push_back(-1);
  slot_.push_back(kTop);
  const bool topSplits = leaf.count >= 2 && leaf.depth < leaf.maxDepth && !OnePosition(leaf.extent);
  // `kEmpty` is negative too, so without its own test a first point would be linked in front of a
  // list that does not exist.
  if (top_ == kEmpty || (top_ < 0) == topSplits) {
    // The leaf's own cell turns from whole to split or back: rare, and the whole leaf changes.
    Rebuild(leaf);
    return;
  }
  if (top_ < 0) {
    // The new point goes in front, which needs no walk: with `top_` = ~3, point 8 gets 3 as its
    // next and `top_` becomes ~8.
    next_[point] = ~top_;
    top_ = ~static_cast<std::int32_t>(point);
    return;
  }
  const PointD p = leaf.items[point].position;
  TMarshalRect<double> cell = leaf.cell;
  int depth = leaf.depth;
  auto at = static_cast<std::uint32_t>(top_);
  for (;;) {
    Node& node = nodes_[at];
    Take(node.extent, p);
    ++node.count;
    TMarshalRect<double> quadrants[4];
    Quadrants(cell, quadrants);
    const auto k = static_cast<std::uint32_t>(QuadrantFor(cell, quadrants, p));
    // The parent's index and the quadrant in one number: node 3, quadrant 2 is 14, and 14 >> 2 and
    // 14 & 3 give them back.
    const std::uint32_t slot = at * 4 + k;
    const std::int32_t code = node.quadrants[k];
    if (code == kEmpty) {
      node.quadrants[k] = Group(&point, 1, slot);
      return;
    }
    if (code < 0) {
      // A one-position cell: the point joins it, or the cell splits as the batch build splits it.
      scratch_.clear();
      scratch_.push_back(point);
      TMarshalRect<double> extent = kNoExtent;
      Take(extent, p);
      for (std::int32_t q = ~code; q >= 0; q = next_[static_cast<std::uint32_t>(q)]) {
        scratch_.push_back(static_cast<std::uint32_t>(q));
        Take(extent, leaf.items[q].position);
      }
      if (depth + 1 >= leaf.maxDepth || OnePosition(extent)) {
        next_[point] = ~code;
        slot_[point] = slot;
        node.quadrants[k] = ~static_cast<std::int32_t>(point);
        return;
      }
      const std::int32_t split = Build(leaf, quadrants[k], depth + 1, scratch_.data(),
                                       static_cast<std::uint32_t>(scratch_.size()), nullptr, slot);
      // Indexed afresh, since `Build` may have grown `nodes_` and left `node` dangling.
      nodes_[at].quadrants[k] = split;
      return;
    }
    const auto below = static_cast<std::uint32_t>(code);
    // Tried on a copy before stepping down: the node's own extent and count are updated at the
    // start of the next round, if it stays split.
    TMarshalRect<double> extent = nodes_[below].extent;
    Take(extent, p);
    if (OnePosition(extent)) {
      // The point widened the split tolerance more than the extent: the cell is one position now.
      scratch_.clear();
      scratch_.push_back(point);
      Gather(code, scratch_);
      nodes_[at].quadrants[k] = Group(scratch_.data(), static_cast<std::uint32_t>(scratch_.size()), slot);
      return;
    }
    at = below;
    cell = quadrants[k];
    ++depth;
  }
}

TMarshalRect<double> LeafTrie::ExtentOf(const Leaf& leaf, std::int32_t code) const {
  if (code == kEmpty) return kNoExtent;
  if (code >= 0) return nodes_[static_cast<std::uint32_t>(code)].extent;
  TMarshalRect<double> extent = kNoExtent;
  for (std::int32_t q = ~code; q >= 0; q = next_[static_cast<std::uint32_t>(q)]) Take(extent, leaf.items[q].position);
  return extent;
}

void LeafTrie::CellOf(const Leaf& leaf, std::uint32_t node, TMarshalRect<double>& cell, int& depth) const {
  boost::container::small_vector<std::uint32_t, 16> path;
  // Climbing gives the quadrants from the bottom up, so they are kept and replayed backwards from
  // the leaf's cell. `depth` ends as that of the node itself; its quadrants are one deeper.
  for (std::uint32_t slot = nodes_[node].parent; slot != kTop; slot = nodes_[slot >> 2].parent) path.push_back(slot & 3);
  cell = leaf.cell;
  depth = leaf.depth;
  for (std::size_t i = path.size(); i-- > 0;) {
    cell = QuadrantOf(cell, static_cast<int>(path[i] % 2), static_cast<int>(path[i] / 2));
    ++depth;
  }
}

void LeafTrie::Unlink(const Leaf& leaf, std::uint32_t point) {
  const std::uint32_t slot = slot_[point];
  std::int32_t& head = At(slot);
  // The lists link one way, so a point that is not the first is found by walking from the head to
  // the one before it.
  if (~head == static_cast<std::int32_t>(point)) {
    head = next_[point] < 0 ? kEmpty : ~next_[point];
  } else {
    auto q = static_cast<std::uint32_t>(~head);
    while (next_[q] != static_cast<std::int32_t>(point)) q = static_cast<std::uint32_t>(next_[q]);
    next_[q] = next_[point];
  }
  // The leaf's own cell waits for the leaf's extent (`Settle`).
  if (slot == kTop) return;
  auto at = slot >> 2;
  // A copy, because the `Build` below may move `nodes_` and `head` refers into it.
  const std::int32_t left = head;
  if (left != kEmpty && next_[static_cast<std::uint32_t>(~left)] >= 0 && !OnePosition(ExtentOf(leaf, left))) {
    // A one-position cell that is not one any more (its points' magnitude, hence the tolerance,
    // shrank): split as the batch build would, below the depth cap.
    TMarshalRect<double> cell;
    int depth = 0;
    CellOf(leaf, at, cell, depth);
    if (depth + 1 < leaf.maxDepth) {
      scratch_.clear();
      Gather(left, scratch_);
      const TMarshalRect<double> quadrant = QuadrantOf(cell, static_cast<int>((slot & 3) % 2), static_cast<int>((slot & 3) / 2));
      const std::int32_t split = Build(leaf, quadrant, depth + 1, scratch_.data(),
                                       static_cast<std::uint32_t>(scratch_.size()), nullptr, slot);
      nodes_[at].quadrants[slot & 3] = split;
    }
  }
  const PointD p = leaf.items[point].position;
  // From the bottom up, so that a node's quadrants are already right when its extent is taken from
  // theirs. With x from 0 to 10, a point at x = 4 held neither of those sides, while one at x = 10
  // forces the recomputation.
  for (;;) {
    Node& node = nodes_[at];
    --node.count;
    if (!Inner(node.extent, p)) {
      TMarshalRect<double> extent = kNoExtent;
      for (std::int32_t quadrant : node.quadrants) Take(extent, ExtentOf(leaf, quadrant));
      nodes_[at].extent = extent;
    }
    const Node& settled = nodes_[at];
    const std::uint32_t parent = settled.parent;
    if (parent == kTop) return;
    // A split left with one point or one position becomes a list hung in its parent, and the climb
    // goes on from there. The top split has returned above and is left to `Settle`.
    if (settled.count < 2 || OnePosition(settled.extent)) {
      scratch_.clear();
      Gather(static_cast<std::int32_t>(at), scratch_);
      At(parent) = Group(scratch_.data(), static_cast<std::uint32_t>(scratch_.size()), parent);
    }
    at = parent >> 2;
  }
}

void LeafTrie::Moved(std::uint32_t from, std::uint32_t to) {
  // The removed point must be unlinked already, as its entries at `to` are overwritten. Removing
  // point 2 of six moves 5 to 2: the link that named 5 now names 2, and the last entries are
  // dropped. When the last point itself left, dropping them is enough.
  if (from != to) {
    std::int32_t& head = At(slot_[from]);
    if (~head == static_cast<std::int32_t>(from)) {
      head = ~static_cast<std::int32_t>(to);
    } else {
      auto q = static_cast<std::uint32_t>(~head);
      while (next_[q] != static_cast<std::int32_t>(from)) q = static_cast<std::uint32_t>(next_[q]);
      next_[q] = static_cast<std::int32_t>(to);
    }
    next_[to] = next_[from];
    slot_[to] = slot_[from];
  }
  next_.pop_back();
  slot_.pop_back();
}

void LeafTrie::Settle(const Leaf& leaf) {
  if (leaf.count == 0) {
    Clear(false);
    return;
  }
  const bool topSplits = leaf.count >= 2 && leaf.depth < leaf.maxDepth && !OnePosition(leaf.extent);
  // A top that no longer matches the leaf's extent costs a full rebuild; otherwise the path
  // `Unlink` repaired is enough.
  if (top_ == kEmpty || (top_ >= 0) != topSplits || Points() != leaf.count) Rebuild(leaf);
}

}  // namespace Cartavel
