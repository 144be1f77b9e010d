#include "GeomertyQuadTreeItem.h"

#include "AbstractShape.h"
#include "GeomertyQuadTree.h"
#include "Geometry.h"
#include "SimplePointShape.h"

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

bool Meets(const TMarshalRect<double>& a, const TMarshalRect<double>& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

GeomertyQuadTreeItem::GeomertyQuadTreeItem(GeomertyQuadTree* owner, int depth) : owner_(owner), depth_(depth) {
  representative_.SetHandler([this] { return ChooseRepresentative(); });
}

GeomertyQuadTreeItem::GeomertyQuadTreeItem(const TMarshalRect<double>& cell, const ItemPtr& oldRoot, int i, int j)
    : owner_(oldRoot->owner_),
      depth_(oldRoot->depth_ - 1),
      items_(oldRoot->items_),
      contentBounds_(oldRoot->contentBounds_),
      bounds_(cell) {
  representative_.SetHandler([this] { return ChooseRepresentative(); });
  for (int ci = 0; ci < 2; ++ci) {
    for (int cj = 0; cj < 2; ++cj) {
      if (ci == i && cj == j) {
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
  ExtendBy(contentBounds_, shape->GetPosition());
  if (IsCellUnset()) {
    const PointD size = contentBounds_.Size();
    const double side = std::max(size.x, size.y);
    bounds_ = {contentBounds_.left, contentBounds_.top, contentBounds_.left + side, contentBounds_.top + side};
  }
  if (MustSplit() && children_.empty()) {
    CreateChild(0, 0);
    CreateChild(1, 0);
    CreateChild(0, 1);
    CreateChild(1, 1);
    for (const PointPtr& existing : items_) InsertIntoChild(existing);
  }
  const bool added = items_.insert(shape).second;
  if (added && !children_.empty()) InsertIntoChild(shape);
  representative_.Invalidate();
}

void GeomertyQuadTreeItem::InsertIntoChild(const PointPtr& shape) {
  for (const ItemPtr& child : children_) {
    if (child->TryInsert(shape)) return;
  }
  // Rounding can leave a position just outside every quadrant: the nearest one takes it.
  const PointD p = shape->GetPosition();
  const auto nearest = std::min_element(children_.begin(), children_.end(), [&](const ItemPtr& a, const ItemPtr& b) {
    return DistanceToRect(a->bounds_, p) < DistanceToRect(b->bounds_, p);
  });
  (*nearest)->Insert(shape);
}

void GeomertyQuadTreeItem::CreateChild(int i, int j) {
  auto child = boost::shared_ptr<GeomertyQuadTreeItem>(new GeomertyQuadTreeItem(owner_, depth_ + 1));
  const double halfW = (bounds_.right - bounds_.left) / 2.0;
  const double halfH = (bounds_.bottom - bounds_.top) / 2.0;
  const double left = bounds_.left + i * halfW;
  const double top = bounds_.top + j * halfH;
  child->bounds_ = {left, top, left + halfW, top + halfH};
  children_.push_back(child);
}

void GeomertyQuadTreeItem::Remove(const PointPtr& shape) {
  if (items_.count(shape) != 0) {
    for (const ItemPtr& child : children_) child->Remove(shape);
    items_.erase(shape);
    contentBounds_ = TMarshalRect<double>::Empty();
    if (children_.empty()) {
      for (const PointPtr& item : items_) ExtendBy(contentBounds_, item->GetPosition());
    } else {
      for (const ItemPtr& child : children_) ExtendBy(contentBounds_, child->contentBounds_);
    }
    if (!contentBounds_.IsValid()) children_.clear();
  }
  representative_.Invalidate();
}

void GeomertyQuadTreeItem::Clear() {
  children_.clear();
  items_.clear();
  contentBounds_ = TMarshalRect<double>::Empty();
  bounds_ = TMarshalRect<double>::Empty();
  representative_.Invalidate();
}

void GeomertyQuadTreeItem::Query(const QuadTreeQuery& query) {
  if (!contentBounds_.IsValid()) return;
  if (query.view.IsValid() && !Meets(bounds_, query.view)) return;
  const PointD size = bounds_.Size();
  if (!children_.empty() && !IsOnePosition() && (query.minCellSize < size.x || query.minCellSize < size.y)) {
    for (const ItemPtr& child : children_) child->Query(query);
    return;
  }
  query.visitor->VisitQuadTreeItem(this);
  const auto representative = GetRepresentative();
  auto* shape = const_cast<SimplePointShape*>(representative.get());
  if (shape != nullptr && shape->IsInView()) shape->Accept(*query.visitor);
}

void GeomertyQuadTreeItem::InvalidateRepresentatives() {
  representative_.Invalidate();
  for (const ItemPtr& child : children_) child->InvalidateRepresentatives();
}

boost::shared_ptr<const SimplePointShape> GeomertyQuadTreeItem::ChooseRepresentative() const {
  if (items_.empty()) return {};
  if (owner_ != nullptr) {
    const PointPtr selected = owner_->GetSelectedPoint();
    if (selected && items_.count(selected) != 0) return selected;
  }
  return *items_.begin();
}

}  // namespace Cartavel
