#pragma once
// One node of the point quad tree. Only leaves hold points: a leaf keeps up to `kLeafCapacity`
// points with their positions in its own memory (any number when they are all at one place), and
// splits into four quadrants beyond that. The cells a walk draws are those of a tree whose leaves
// each hold one position: inside a leaf they are made as the walk reaches it, from the positions
// the leaf keeps, so a frame gets the same cells and representatives while the tree is a few levels
// shallower and reads no shape to decide them. Every node keeps the first point of its subtree, so
// any node can stand for its subtree by one representative point.

#include "Cartavel/ValueTypes.h"
#include "PointOrder.h"
#include "QuadTreeCell.h"

#include <boost/container/static_vector.hpp>
#include <boost/container/vector.hpp>
#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Cartavel {

class AbstractShapeVisitor;
class GeomertyQuadTree;
class SimplePointShape;

struct QuadTreeQuery {
  AbstractShapeVisitor* visitor = nullptr;
  // Cells not larger than this (map units) in both directions are drawn as one point.
  double minCellSize = 0.0;
  // The visible map rectangle; cells that do not meet it (closed intervals) are skipped.
  TMarshalRect<double> view = TMarshalRect<double>::Empty();
  // The viewer's visible rectangle that a representative must lie in, read once a walk: it cannot
  // change while the walk runs, and every point of one core shares it.
  mutable const void* visibleOf = nullptr;
  mutable TMarshalRect<double> visible = TMarshalRect<double>::Empty();
};

class GeomertyQuadTreeItem {
 public:
  using PointPtr = boost::shared_ptr<SimplePointShape>;
  using ItemPtr = boost::shared_ptr<GeomertyQuadTreeItem>;
  // Every point of a subtree, in the points' order.
  using PointSet = std::set<PointPtr, PointOrder>;
  // A leaf's point with the position it was placed at and its order key (`PointOrderKey`): a
  // removal finds the extents it bounded even after the point moved, and a walk tests positions
  // and finds a cell's first point without reading the shapes.
  struct LeafEntry {
    PointD position;
    PointPtr point;
    std::uint64_t key;
  };
  using LeafSet = std::vector<LeafEntry>;
  using Children = boost::container::static_vector<ItemPtr, 4>;
  // A cell a walk draws: the node that holds it, its cell and its representative.
  using DrawnCell = QuadTreeCell;
  // A run of cells a walk draws as a leaf keeps them, handed on where `at` cells of the walk's
  // own list have gone before it.
  struct DrawnRun {
    std::size_t at;
    const DrawnCell* begin;
    const DrawnCell* end;
  };
  // What a walk draws, in its order: its own cells with the runs between them.
  struct WalkOutput {
    // Grown without initialising: a leaf partly in view writes every candidate and keeps those
    // that meet the view.
    boost::container::vector<DrawnCell> cells;
    std::vector<DrawnRun> runs;
  };
  // The cells of a tree of one-position leaves over a leaf's points, made at the first walk after
  // the points changed and kept until they change again. The cells that never split are kept as
  // they are drawn, in walk order, so a walk hands on a run of them with one copy; the cells that
  // do split keep their quadrants and the run of unsplit cells below them.
  struct LeafLayout {
    struct Split {
      TMarshalRect<double> cell;
      // The first point below and its position, for drawing the cell as one.
      PointD position;
      SimplePointShape* first;
      // The smallest side, the larger of width and height, of the split cells below, this one
      // included: a walk whose cell size is below it draws every unsplit cell below.
      double smallestSplit;
      std::uint32_t drawnBegin, drawnEnd;  // in `drawn`
      // The quadrants in walk order: a split's index, or the bitwise complement of an unsplit
      // cell's index in `drawn`.
      std::int32_t quadrants[4];
      std::uint8_t quadrantCount;
    };
    // Grown without initialising: a split's fields are written once its quadrants are made.
    boost::container::vector<Split> splits;
    // Grown without initialising: the build writes each cell into its place (a leaf has at most a
    // cell a point) and then drops the places left over.
    boost::container::vector<DrawnCell> drawn;
    // The unsplit cell of each of the leaf's points, by the point's place in the leaf.
    std::vector<std::uint32_t> drawnOf;
    // The leaf's whole cell: as a quadrant code above.
    std::int32_t top = 0;
    bool built = false;
  };

  // A backstop only, never reached: the split test already refuses content that doubles cannot
  // tell apart, and a cell as wide as the largest double halves below the split's floor of 1e-14
  // in some 1070 steps. Grown roots count downwards, so the cap holds below the first root.
  static constexpr int kMaxDepth = 1100;
  // Points of more than one position a leaf keeps before it splits.
  static constexpr std::size_t kLeafCapacity = 256;

  // Every point records the leaf that holds it, so removal goes straight to it.
  explicit GeomertyQuadTreeItem(GeomertyQuadTree* owner, int depth = 0);
  // A grown root: `cell` holds the old root as its quadrant (i, j).
  GeomertyQuadTreeItem(const TMarshalRect<double>& cell, const ItemPtr& oldRoot, int i, int j);
  GeomertyQuadTreeItem(const GeomertyQuadTreeItem&) = delete;
  GeomertyQuadTreeItem& operator=(const GeomertyQuadTreeItem&) = delete;
  ~GeomertyQuadTreeItem();

  // A point already in the tree is not added twice.
  bool TryInsert(const PointPtr& shape);
  void Insert(const PointPtr& shape);
  // Takes the point out of the leaf that holds it and of the counts and extents above it.
  void Remove(const PointPtr& shape);
  void Clear();
  // Every point out at once, the cell kept, as removing them one by one leaves the node.
  void Empty();
  void Query(const QuadTreeQuery& query);
  boost::shared_ptr<const SimplePointShape> GetRepresentative();

  // Every point of the subtree, collected (a leaf's own points are `GetLeafItems`, unordered).
  PointSet GetItems() const;
  const LeafSet& GetLeafItems() const { return items_; }
  // The points inserted through this node: the root's is the tree's count.
  std::size_t GetCount() const { return count_; }
  const Children& GetChildren() const { return children_; }
  const TMarshalRect<double>& GetBounds() const { return bounds_; }
  const TMarshalRect<double>& GetContentBounds() const { return contentBounds_; }
  bool IsCellUnset() const;
  bool Contains(PointD p) const;
  // Whether the subtree holds the point (the point's leaf, then the parents).
  bool Holds(const SimplePointShape& shape) const;

 private:
  bool IsOnePosition() const;
  bool MustSplit() const;
  void CreateChild(int i, int j);
  void CreateChildren();
  TMarshalRect<double> ChildCell(int i, int j) const;
  bool TryPlace(const PointPtr& shape, PointD p);
  void Place(const PointPtr& shape, PointD p, std::uint64_t key);
  // The cells a walk draws, in the walk's order; the visitor hears of them once all are known.
  void Collect(const QuadTreeQuery& query, WalkOutput& out);
  // The one-position cells of a leaf's points, as a walk reaches them.
  void CollectLeaf(const QuadTreeQuery& query, WalkOutput& out);
  void BuildLayout();
  // Drops the leaf's cells, and their memory too once the node no longer is a leaf.
  void ForgetLayout(bool release);
  void PlaceInChild(const PointPtr& shape, PointD p, std::uint64_t key);
  void PlaceInLeaf(const PointPtr& shape, PointD p, std::uint64_t key);
  // Takes the point as the first one where it comes before it.
  void OfferFirst(const PointPtr& shape, std::uint64_t key);
  void CollectInto(PointSet& out) const;
  void ForgetLeaves();
  void RecomputeFirst();
  // The exact first point, recomputed from the level below once a removal made it stale.
  const PointPtr& First();
  std::uint64_t FirstKey() { return First() ? firstKey_ : 0; }
  // The selected point when the subtree holds it, else the first point; no copy of either.
  const PointPtr& RepresentativeRef();

  // What a walk reads of a node first, in the node's first bytes: extent, cell, first point,
  // parent.
  TMarshalRect<double> contentBounds_ = TMarshalRect<double>::Empty();
  TMarshalRect<double> bounds_ = TMarshalRect<double>::Empty();
  // The first point of the subtree in the points' order (`PointOrder.h`), and its key. A removal of that point only
  // marks it stale (empty) up the tree; whoever reads it next recomputes it from the level below,
  // so removing points in their own order does not read every sibling up to the root each time.
  PointPtr first_;
  std::uint64_t firstKey_ = 0;
  GeomertyQuadTreeItem* parent_ = nullptr;
  bool firstStale_ = false;
  Children children_;
  LeafSet items_;
  // In the node itself, so a walk reaches a leaf's cells with one read less.
  LeafLayout layout_;
  std::size_t count_ = 0;
  GeomertyQuadTree* owner_;
  int depth_;
};

}  // namespace Cartavel
