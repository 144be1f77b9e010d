#include "GeomertyQuadTreeItem.h"

#include "AbstractShape.h"
#include "GeomertyQuadTree.h"
#include "MapViewer.h"
#include "Geometry.h"
#include "SimplePointShape.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cartavel {
namespace {

// Extents below this are one position: an absolute floor for small coordinates, and a few ulps
// of the coordinates' magnitude for large ones (a northing of 5e6 has ulps near 1e-9, so two
// points a few ulps apart would otherwise split until the cells underflow).
double SplitTolerance(const TMarshalRect<double>& r) {
  const double magnitude = std::max({std::fabs(r.left), std::fabs(r.top), std::fabs(r.right), std::fabs(r.bottom)});
  return std::max(1e-14, 8.0 * std::numeric_limits<double>::epsilon() * magnitude);
}

void ExtendBy(TMarshalRect<double>& r, PointD p) {
  if (!r.IsValid()) {
    r = {p.x, p.y, p.x, p.y};
    return;
  }
  r.left = std::min(r.left, p.x);
  r.top = std::min(r.top, p.y);
  r.right = std::max(r.right, p.x);
  r.bottom = std::max(r.bottom, p.y);
}

void ExtendBy(TMarshalRect<double>& r, const TMarshalRect<double>& other) {
  if (!other.IsValid()) return;
  ExtendBy(r, other.First());
  ExtendBy(r, other.Second());
}

// Equal extents, both empty counting as equal (an empty extent is all NaN).
bool SameRect(const TMarshalRect<double>& a, const TMarshalRect<double>& b) {
  if (!a.IsValid() || !b.IsValid()) return a.IsValid() == b.IsValid();
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Meets(const TMarshalRect<double>& a, const TMarshalRect<double>& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

GeomertyQuadTreeItem::GeomertyQuadTreeItem(GeomertyQuadTree* owner, int depth) : owner_(owner), depth_(depth) {}

GeomertyQuadTreeItem::GeomertyQuadTreeItem(const TMarshalRect<double>& cell, const ItemPtr& oldRoot, int i, int j)
    : contentBounds_(oldRoot->contentBounds_),
      bounds_(cell),
      first_(oldRoot->First()),
      count_(oldRoot->count_),
      owner_(oldRoot->owner_),
      depth_(oldRoot->depth_ - 1) {
  // The old root's points live in its leaves, which keep their place: only the parent is new.
  for (int ci = 0; ci < 2; ++ci) {
    for (int cj = 0; cj < 2; ++cj) {
      if (ci == i && cj == j) {
        oldRoot->parent_ = this;
        children_.push_back(oldRoot);
      } else {
        CreateChild(ci, cj);
      }
    }
  }
}

bool GeomertyQuadTreeItem::IsCellUnset() const {
  return !bounds_.IsValid() || (bounds_.left == bounds_.right && bounds_.top == bounds_.bottom);
}

bool GeomertyQuadTreeItem::Contains(PointD p) const {
  return bounds_.left <= p.x && p.x <= bounds_.right && bounds_.top <= p.y && p.y <= bounds_.bottom;
}

bool GeomertyQuadTreeItem::Holds(const SimplePointShape& shape) const {
  for (const GeomertyQuadTreeItem* node = shape.GetIndexCell(); node != nullptr; node = node->parent_) {
    if (node == this) return true;
  }
  return false;
}

bool GeomertyQuadTreeItem::IsOnePosition() const {
  if (!contentBounds_.IsValid()) return false;
  const double tolerance = SplitTolerance(contentBounds_);
  return contentBounds_.right - contentBounds_.left <= tolerance &&
         contentBounds_.bottom - contentBounds_.top <= tolerance;
}

bool GeomertyQuadTreeItem::MustSplit() const {
  return contentBounds_.IsValid() && !IsOnePosition() && depth_ < kMaxDepth;
}

bool GeomertyQuadTreeItem::TryInsert(const PointPtr& shape) {
  if (!IsCellUnset() && !Contains(shape->GetPosition())) return false;
  Insert(shape);
  return true;
}

void GeomertyQuadTreeItem::Insert(const PointPtr& shape) {
  if (shape->GetIndexCell() != nullptr) return;
  Place(shape);
  ++count_;
}

bool GeomertyQuadTreeItem::TryPlace(const PointPtr& shape) {
  if (!IsCellUnset() && !Contains(shape->GetPosition())) return false;
  Place(shape);
  return true;
}

void GeomertyQuadTreeItem::Place(const PointPtr& shape) {
  ExtendBy(contentBounds_, shape->GetPosition());
  if (IsCellUnset()) {
    const PointD size = contentBounds_.Size();
    const double side = std::max(size.x, size.y);
    bounds_ = {contentBounds_.left, contentBounds_.top, contentBounds_.left + side, contentBounds_.top + side};
  }
  if (children_.empty() && MustSplit()) {
    CreateChildren();
    LeafSet existing;
    existing.swap(items_);
    for (const PointPtr& point : existing) PlaceInChild(point);
  }
  // A stale first point takes the new one in when it is recomputed.
  if (!firstStale_ && (!first_ || shape < first_)) first_ = shape;
  if (!children_.empty()) {
    PlaceInChild(shape);
    return;
  }
  items_.insert(shape);
  shape->SetIndexCell(this);
}

void GeomertyQuadTreeItem::PlaceInChild(const PointPtr& shape) {
  const PointD p = shape->GetPosition();
  if (children_.size() == 4) {
    // The first quadrant in the children's order whose cell holds the point, from the cells'
    // edges: only that child is read. Where rounding leaves doubt, every child is asked in turn.
    const TMarshalRect<double> first = ChildCell(0, 0);
    const int i = p.x <= first.right ? 0 : 1;
    const int j = p.y <= first.bottom ? 0 : 1;
    GeomertyQuadTreeItem& child = *children_[static_cast<std::size_t>(i + 2 * j)];
    if (child.Contains(p)) {
      child.Place(shape);
      return;
    }
  }
  for (const ItemPtr& child : children_) {
    if (child->TryPlace(shape)) return;
  }
  // Rounding can leave a position just outside every quadrant: the nearest one takes it.
  const auto nearest = std::min_element(children_.begin(), children_.end(), [&](const ItemPtr& a, const ItemPtr& b) {
    return DistanceToRect(a->bounds_, p) < DistanceToRect(b->bounds_, p);
  });
  (*nearest)->Place(shape);
}

TMarshalRect<double> GeomertyQuadTreeItem::ChildCell(int i, int j) const {
  const double halfW = (bounds_.right - bounds_.left) / 2.0;
  const double halfH = (bounds_.bottom - bounds_.top) / 2.0;
  const double left = bounds_.left + i * halfW;
  const double top = bounds_.top + j * halfH;
  return {left, top, left + halfW, top + halfH};
}

void GeomertyQuadTreeItem::CreateChild(int i, int j) {
  auto child = boost::make_shared<GeomertyQuadTreeItem>(owner_, depth_ + 1);
  child->parent_ = this;
  child->bounds_ = ChildCell(i, j);
  children_.push_back(child);
}

namespace {

// The four quadrants of a split in one allocation, so a walk reads neighbouring memory.
struct Quadrants {
  Quadrants(GeomertyQuadTree* owner, int depth)
      : cells{GeomertyQuadTreeItem(owner, depth), GeomertyQuadTreeItem(owner, depth),
              GeomertyQuadTreeItem(owner, depth), GeomertyQuadTreeItem(owner, depth)} {}
  GeomertyQuadTreeItem cells[4];
};

}  // namespace

void GeomertyQuadTreeItem::CreateChildren() {
  const auto block = boost::make_shared<Quadrants>(owner_, depth_ + 1);
  for (int k = 0; k < 4; ++k) {
    GeomertyQuadTreeItem& child = block->cells[k];
    child.parent_ = this;
    child.bounds_ = ChildCell(k % 2, k / 2);
    children_.push_back(ItemPtr(block, &child));  // shares the block's ownership
  }
}

void GeomertyQuadTreeItem::Remove(const PointPtr& shape) {
  if (!shape || shape->GetIndexCell() == nullptr) return;
  // A root holds every node of its owner's tree; any other node asks the parents.
  const bool held = parent_ == nullptr && owner_ != nullptr ? shape->GetIndexCell()->owner_ == owner_ : Holds(*shape);
  if (!held) return;
  const PointPtr kept = shape;  // the leaf may hold the caller's only reference
  const PointD p = kept->GetPosition();
  GeomertyQuadTreeItem* leaf = kept->GetIndexCell();
  kept->SetIndexCell(nullptr);
  leaf->items_.erase(kept);
  --count_;
  // Up from the leaf, a node recomputes its extent from the level below unless the point lay
  // strictly inside it (an inner point never bounds the extent), and marks its first point stale
  // where that was the removed one. Stale nodes are closed upwards (the parent of a stale node is
  // stale), so the walk stops at the first node that was stale already, or at a node whose exact
  // first point is another, once the extent stayed too. A node left empty drops its children.
  bool staleBelow = false;
  for (GeomertyQuadTreeItem* node = leaf; node != nullptr; node = node->parent_) {
    const TMarshalRect<double>& bounds = node->contentBounds_;
    const bool inner = bounds.left < p.x && p.x < bounds.right && bounds.top < p.y && p.y < bounds.bottom;
    bool extentChanged = false;
    if (!inner) {
      const TMarshalRect<double> before = node->contentBounds_;
      node->contentBounds_ = TMarshalRect<double>::Empty();
      if (node->children_.empty()) {
        for (const PointPtr& item : node->items_) ExtendBy(node->contentBounds_, item->GetPosition());
      } else {
        for (const ItemPtr& child : node->children_) ExtendBy(node->contentBounds_, child->contentBounds_);
      }
      extentChanged = !SameRect(before, node->contentBounds_);
    }
    bool firstSettled = true;
    if (node->children_.empty()) {
      if (node->first_ == kept) node->RecomputeFirst();  // a leaf's own set: nothing below to read
    } else if (!node->firstStale_ && (staleBelow || node->first_ == kept)) {
      node->first_.reset();
      node->firstStale_ = true;
      staleBelow = true;
      firstSettled = false;
    }
    if (!node->contentBounds_.IsValid()) {
      node->children_.clear();
      node->first_.reset();
      node->firstStale_ = false;
    }
    if (node == this || (firstSettled && !extentChanged)) break;
  }
}

void GeomertyQuadTreeItem::RecomputeFirst() {
  // The smallest candidate is found first and copied once: each copy of a shared pointer is two
  // atomic operations.
  const PointPtr* best = items_.empty() ? nullptr : &*items_.begin();
  for (const ItemPtr& child : children_) {
    const PointPtr& candidate = child->First();
    if (candidate && (best == nullptr || candidate < *best)) best = &candidate;
  }
  if (best == nullptr) first_.reset();
  else first_ = *best;
  firstStale_ = false;
}

const GeomertyQuadTreeItem::PointPtr& GeomertyQuadTreeItem::First() {
  if (firstStale_) RecomputeFirst();
  return first_;
}

void GeomertyQuadTreeItem::ForgetLeaves() {
  for (const PointPtr& item : items_) item->SetIndexCell(nullptr);
  for (const ItemPtr& child : children_) child->ForgetLeaves();
}

void GeomertyQuadTreeItem::Clear() {
  ForgetLeaves();
  children_.clear();
  items_.clear();
  count_ = 0;
  contentBounds_ = TMarshalRect<double>::Empty();
  bounds_ = TMarshalRect<double>::Empty();
  first_.reset();
  firstStale_ = false;
}

void GeomertyQuadTreeItem::Query(const QuadTreeQuery& query) {
  if (!contentBounds_.IsValid()) return;
  if (query.view.IsValid() && !Meets(bounds_, query.view)) return;
  const PointD size = bounds_.Size();
  if (!children_.empty() && !IsOnePosition() && (query.minCellSize < size.x || query.minCellSize < size.y)) {
    // The walk waits on memory, not on arithmetic: every line of the four quadrants is asked for
    // before the first is read, so their misses overlap.
    for (const ItemPtr& child : children_) {
      const char* bytes = reinterpret_cast<const char*>(child.get());
      for (std::size_t at = 0; at < sizeof(GeomertyQuadTreeItem); at += 64) __builtin_prefetch(bytes + at);
    }
    for (const ItemPtr& child : children_) child->Query(query);
    return;
  }
  query.visitor->VisitQuadTreeItem(this);
  SimplePointShape* shape = RepresentativeRef().get();
  if (shape == nullptr) return;
  if (query.visibleOf != &shape->GetCore()) {
    query.visibleOf = &shape->GetCore();
    query.visible = shape->GetMapViewer().GetVisibleMapRect();
  }
  if (shape->IsInside(query.visible)) shape->Accept(*query.visitor);
}

GeomertyQuadTreeItem::PointSet GeomertyQuadTreeItem::GetItems() const {
  PointSet all;
  CollectInto(all);
  return all;
}

void GeomertyQuadTreeItem::CollectInto(PointSet& out) const {
  out.insert(items_.begin(), items_.end());
  for (const ItemPtr& child : children_) child->CollectInto(out);
}

boost::shared_ptr<const SimplePointShape> GeomertyQuadTreeItem::GetRepresentative() { return RepresentativeRef(); }

const GeomertyQuadTreeItem::PointPtr& GeomertyQuadTreeItem::RepresentativeRef() {
  const PointPtr& first = First();
  if (!first) return first;
  if (owner_ != nullptr) {
    const PointPtr& selected = owner_->GetSelectedForCells();
    if (selected && Holds(*selected)) return selected;
  }
  return first;
}

}  // namespace Cartavel
