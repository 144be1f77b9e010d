#pragma once
// One node of the point quad tree. A node splits as soon as its points are not all at one place,
// so a leaf holds points of one position; every node keeps all points of its subtree, so any node
// can stand for its subtree by one representative point.

#include "CachedValue.h"
#include "Cartavel/ValueTypes.h"

#include <boost/shared_ptr.hpp>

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
};

class GeomertyQuadTreeItem {
 public:
  using PointPtr = boost::shared_ptr<SimplePointShape>;
  using ItemPtr = boost::shared_ptr<GeomertyQuadTreeItem>;
  // Ordered by the shared owner, as boost's shared-pointer comparison does.
  using PointSet = std::set<PointPtr>;

  // A backstop only: the split test already refuses content that doubles cannot tell apart.
  // Grown roots count downwards, so the cap holds below whatever the root has become.
  static constexpr int kMaxDepth = 128;

  explicit GeomertyQuadTreeItem(GeomertyQuadTree* owner, int depth = 0);
  // A grown root: `cell` holds the old root as its quadrant (i, j).
  GeomertyQuadTreeItem(const TMarshalRect<double>& cell, const ItemPtr& oldRoot, int i, int j);
  GeomertyQuadTreeItem(const GeomertyQuadTreeItem&) = delete;
  GeomertyQuadTreeItem& operator=(const GeomertyQuadTreeItem&) = delete;
  virtual ~GeomertyQuadTreeItem() = default;

  bool TryInsert(const PointPtr& shape);
  void Insert(const PointPtr& shape);
  void Remove(const PointPtr& shape);
  void Clear();
  void Query(const QuadTreeQuery& query);
  boost::shared_ptr<const SimplePointShape> GetRepresentative() { return representative_.Get(); }
  void InvalidateRepresentatives();

  const PointSet& GetItems() const { return items_; }
  const std::vector<ItemPtr>& GetChildren() const { return children_; }
  const TMarshalRect<double>& GetBounds() const { return bounds_; }
  const TMarshalRect<double>& GetContentBounds() const { return contentBounds_; }
  bool IsCellUnset() const;
  bool Contains(PointD p) const;

 private:
  bool IsOnePosition() const;
  bool MustSplit() const;
  void CreateChild(int i, int j);
  void InsertIntoChild(const PointPtr& shape);
  boost::shared_ptr<const SimplePointShape> ChooseRepresentative() const;

  GeomertyQuadTree* owner_;
  int depth_;
  PointSet items_;
  std::vector<ItemPtr> children_;
  TMarshalRect<double> contentBounds_ = TMarshalRect<double>::Empty();
  TMarshalRect<double> bounds_ = TMarshalRect<double>::Empty();
  CachedValue<boost::shared_ptr<const SimplePointShape>> representative_;
};

}  // namespace Cartavel
