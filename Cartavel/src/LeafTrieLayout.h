#pragma once
// Lays a leaf's kept tree of one-position cells (`LeafTrie`) out as a walk reads it
// (`GeomertyQuadTreeItem::LeafLayout`): one pass over the tree, the splits in walk order with their
// quadrants, the unsplit cells in their places, each cell's first point carried up. The result is
// the batch build's (`LeafLayoutBuilder`) field for field.

#include "GeomertyQuadTreeItem.h"
#include "LeafTrie.h"

namespace Cartavel {

class LeafTrieLayout {
 public:
  using LeafSet = GeomertyQuadTreeItem::LeafSet;
  using LeafLayout = GeomertyQuadTreeItem::LeafLayout;

  // Fills an empty `layout` with the cells of `trie` over `items`, the points of `node` in `cell`.
  LeafTrieLayout(GeomertyQuadTreeItem* node, const LeafSet& items, const LeafTrie& trie, LeafLayout& layout);
  LeafTrieLayout(const LeafTrieLayout&) = delete;
  LeafTrieLayout& operator=(const LeafTrieLayout&) = delete;

  // The leaf's quadrant code (see `LeafLayout::Split::quadrants`).
  std::int32_t Lay(const TMarshalRect<double>& cell);

 private:
  struct Made {
    std::int32_t code;
    std::uint32_t first;
  };
  bool Before(std::uint32_t a, std::uint32_t b) const;
  Made Cell(std::int32_t code, const TMarshalRect<double>& cell);

  GeomertyQuadTreeItem* node_;
  const LeafSet& items_;
  const LeafTrie& trie_;
  LeafLayout& layout_;
  std::uint32_t drawnCount_ = 0;
};

}  // namespace Cartavel
