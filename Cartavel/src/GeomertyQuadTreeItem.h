#pragma once
// One node of the point quad tree. A node splits as soon as its points are not all at one place,
// so a leaf holds points of one position. Only leaves hold points; every node keeps the first point
// of its subtree, so any node can stand for its subtree by one representative point without a copy
// of the subtree's points in every node above them.

#include "Cartavel/ValueTypes.h"

#include <boost/container/flat_set.hpp>
#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>
#include <boost/shared_ptr.hpp>

#include <cstddef>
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
  // Ordered by the shared owner, as boost's shared-pointer comparison does.
  using PointSet = std::set<PointPtr>;
  // A leaf mostly holds one point: kept in the node, not in an allocation of its own.
  using LeafSet = boost::container::flat_set<PointPtr, std::less<PointPtr>, boost::container::small_vector<PointPtr, 1>>;
  using Children = boost::container::static_vector<ItemPtr, 4>;

  // A backstop only: the split test already refuses content that doubles cannot tell apart.
  // Grown roots count downwards, so the cap holds below whatever the root has become.
  static constexpr int kMaxDepth = 128;

  // Every point records the leaf that holds it, so removal goes straight to it.
  explicit GeomertyQuadTreeItem(GeomertyQuadTree* owner, int depth = 0);
  // A grown root: `cell` holds the old root as its quadrant (i, j).
  GeomertyQuadTreeItem(const TMarshalRect<double>& cell, const ItemPtr& oldRoot, int i, int j);
  GeomertyQuadTreeItem(const GeomertyQuadTreeItem&) = delete;
  GeomertyQuadTreeItem& operator=(const GeomertyQuadTreeItem&) = delete;
  ~GeomertyQuadTreeItem() = default;

  // A point already in the tree is not added twice.
  bool TryInsert(const PointPtr& shape);
  void Insert(const PointPtr& shape);
  // Takes the point out of the leaf that holds it and of the counts and extents above it.
  void Remove(const PointPtr& shape);
  void Clear();
  void Query(const QuadTreeQuery& query);
  boost::shared_ptr<const SimplePointShape> GetRepresentative();

  // Every point of the subtree, collected (a leaf's own set is `GetLeafItems`).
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
  bool TryPlace(const PointPtr& shape);
  void Place(const PointPtr& shape);
  void PlaceInChild(const PointPtr& shape);
  void CollectInto(PointSet& out) const;
  void ForgetLeaves();
  void RecomputeFirst();
  // The exact first point, recomputed from the level below once a removal made it stale.
  const PointPtr& First();
  // The selected point when the subtree holds it, else the first point; no copy of either.
  const PointPtr& RepresentativeRef();

  // What a walk reads of a node first, in the node's first bytes: extent, cell, first point,
  // parent.
  TMarshalRect<double> contentBounds_ = TMarshalRect<double>::Empty();
  TMarshalRect<double> bounds_ = TMarshalRect<double>::Empty();
  // The smallest point of the subtree in the shared-owner order. A removal of that point only
  // marks it stale (empty) up the tree; whoever reads it next recomputes it from the level below,
  // so removing points in their own order does not read every sibling up to the root each time.
  PointPtr first_;
  GeomertyQuadTreeItem* parent_ = nullptr;
  bool firstStale_ = false;
  Children children_;
  LeafSet items_;
  std::size_t count_ = 0;
  GeomertyQuadTree* owner_;
  int depth_;
};

}  // namespace Cartavel
