/*
 * Turns the kept tree into the flat arrays a walk reads, by one depth-first recursion. `Lay`
 * starts `Cell` at the top; each call writes its cell and hands back the new code with the cell's
 * first point, from which the parent picks its own. `drawnCount_` runs through the whole
 * recursion, so one object lays out one leaf once.
 */
#include "LeafTrieLayout.h"

#include "QuadTreeSplit.h"

#include <algorithm>
#include <cstring>

namespace Cartavel {

LeafTrieLayout::LeafTrieLayout(GeomertyQuadTreeItem* node, const LeafSet& items, const LeafTrie& trie,
                               LeafLayout& layout)
    : node_(node), items_(items), trie_(trie), layout_(layout) {
  layout_.drawnOf.resize(items.size());
  // Sized for the worst case of one drawn cell per point and left uninitialised; `Lay` cuts it to
  // the number written.
  layout_.drawn.resize(items.size(), boost::container::default_init);
}

bool LeafTrieLayout::Before(std::uint32_t a, std::uint32_t b) const {
  const auto& pa = items_[a].point;
  const auto& pb = items_[b].point;
  if (pa < pb) return true;
  if (pb < pa) return false;
  // Equal points fall back to their place in the leaf, so the choice does not depend on the order
  // of a cell's list.
  return a < b;
}

std::int32_t LeafTrieLayout::Lay(const TMarshalRect<double>& cell) {
  // The trie must hold a point: `kEmpty` is negative and would be read as the head of a list.
  const std::int32_t top = Cell(trie_.Top(), cell).code;
  layout_.drawn.resize(drawnCount_);
  return top;
}

LeafTrieLayout::Made LeafTrieLayout::Cell(std::int32_t code, const TMarshalRect<double>& cell) {
  if (code < 0) {
    const auto head = static_cast<std::uint32_t>(~code);
    std::uint32_t first = head;
    for (std::int32_t p = trie_.Next(head); p >= 0; p = trie_.Next(static_cast<std::uint32_t>(p))) {
      if (Before(static_cast<std::uint32_t>(p), first)) first = static_cast<std::uint32_t>(p);
    }
    const std::uint32_t at = drawnCount_++;
    layout_.drawn[at] = {node_, cell, items_[first].point.get(), items_[first].position};
    for (std::int32_t p = static_cast<std::int32_t>(head); p >= 0; p = trie_.Next(static_cast<std::uint32_t>(p))) {
      layout_.drawnOf[static_cast<std::uint32_t>(p)] = at;
    }
    return {~static_cast<std::int32_t>(at), first};
  }
  // The split's place comes before its quadrants', as a walk meets them.
  const auto at = static_cast<std::uint32_t>(layout_.splits.size());
  // The cells drawn below this split lie together, from here to the count after the recursion.
  const std::uint32_t drawnBegin = drawnCount_;
  layout_.splits.emplace_back(boost::container::default_init);
  const LeafTrie::Node& node = trie_.NodeAt(code);
  double smallestSplit = std::max(cell.right - cell.left, cell.bottom - cell.top);
  std::int32_t quadrants[4] = {};
  std::uint8_t made = 0;
  std::uint32_t first = 0;
  for (int k = 0; k < 4; ++k) {
    if (node.quadrants[k] == LeafTrie::kEmpty) continue;
    const Made quadrant = Cell(node.quadrants[k], QuadTreeSplit::QuadrantOf(cell, k % 2, k / 2));
    if (quadrant.code >= 0) smallestSplit = std::min(smallestSplit, layout_.splits[quadrant.code].smallestSplit);
    if (made == 0 || Before(quadrant.first, first)) first = quadrant.first;
    quadrants[made++] = quadrant.code;
  }
  // Fetched after the recursion, whose `emplace_back` calls may have moved `splits`.
  LeafLayout::Split& split = layout_.splits[at];
  split.cell = cell;
  split.position = items_[first].position;
  split.first = items_[first].point.get();
  split.smallestSplit = smallestSplit;
  split.drawnBegin = drawnBegin;
  split.drawnEnd = drawnCount_;
  std::memcpy(split.quadrants, quadrants, sizeof split.quadrants);
  split.quadrantCount = made;
  return {static_cast<std::int32_t>(at), first};
}

}  // namespace Cartavel
