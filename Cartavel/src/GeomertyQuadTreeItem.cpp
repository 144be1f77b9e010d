#include "GeomertyQuadTreeItem.h"

#include "AbstractShape.h"
#include "GeomertyQuadTree.h"
#include "MapControlCore.h"
#include "MapViewer.h"
#include "Geometry.h"
#include "LeafLayoutBuilder.h"
#include "QuadTreeSplit.h"
#include "SimplePointShape.h"

#include <boost/container/small_vector.hpp>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace Cartavel {
namespace {

using namespace QuadTreeSplit;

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

using LeafEntry = GeomertyQuadTreeItem::LeafEntry;
using PointPtr = GeomertyQuadTreeItem::PointPtr;

}  // namespace

namespace {

using LeafLayout = GeomertyQuadTreeItem::LeafLayout;

// A drawn cell of a tree whose points belong to several cores: the cell to the visitor, then its
// representative when it lies in the visible rectangle of its own core's viewer.
void Emit(const QuadTreeQuery& query, const GeomertyQuadTreeItem::DrawnCell& drawn) {
  query.visitor->VisitQuadTreeCell(drawn.node, drawn.cell);
  SimplePointShape* shape = drawn.representative;
  if (shape == nullptr) return;
  if (query.visibleOf != &shape->GetCore()) {
    query.visibleOf = &shape->GetCore();
    query.visible = shape->GetMapViewer().GetVisibleMapRect();
  }
  if (IsDrawnAt(drawn.position, query.visible)) shape->Accept(*query.visitor);
}

}  // namespace

GeomertyQuadTreeItem::GeomertyQuadTreeItem(GeomertyQuadTree* owner, int depth) : owner_(owner), depth_(depth) {}

GeomertyQuadTreeItem::~GeomertyQuadTreeItem() = default;

GeomertyQuadTreeItem::GeomertyQuadTreeItem(const TMarshalRect<double>& cell, const ItemPtr& oldRoot, int i, int j)
    : contentBounds_(oldRoot->contentBounds_),
      bounds_(cell),
      first_(oldRoot->First()),
      firstKey_(oldRoot->firstKey_),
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

bool GeomertyQuadTreeItem::IsCellUnset() const { return CellUnset(bounds_); }

bool GeomertyQuadTreeItem::Contains(PointD p) const { return CellContains(bounds_, p); }

bool GeomertyQuadTreeItem::Holds(const SimplePointShape& shape) const {
  for (const GeomertyQuadTreeItem* node = shape.GetIndexCell(); node != nullptr; node = node->parent_) {
    if (node == this) return true;
  }
  return false;
}

bool GeomertyQuadTreeItem::IsOnePosition() const { return OnePosition(contentBounds_); }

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
  Place(shape, shape->GetPosition(), PointOrderKey(*shape));
  ++count_;
}

bool GeomertyQuadTreeItem::TryPlace(const PointPtr& shape, PointD p) {
  if (!IsCellUnset() && !Contains(p)) return false;
  Place(shape, p, PointOrderKey(*shape));
  return true;
}

void GeomertyQuadTreeItem::OfferFirst(const PointPtr& shape, std::uint64_t key) {
  // A stale first point takes the new one in when it is recomputed.
  if (firstStale_) return;
  if (!first_ || PointBefore(key, *shape, firstKey_, *first_)) {
    first_ = shape;
    firstKey_ = key;
  }
}

void GeomertyQuadTreeItem::Place(const PointPtr& shape, PointD p, std::uint64_t key) {
  ExtendBy(contentBounds_, p);
  if (IsCellUnset()) {
    const PointD size = contentBounds_.Size();
    const double side = std::max(size.x, size.y);
    bounds_ = {contentBounds_.left, contentBounds_.top, contentBounds_.left + side, contentBounds_.top + side};
  }
  OfferFirst(shape, key);
  if (children_.empty()) {
    PlaceInLeaf(shape, p, key);
  } else {
    PlaceInChild(shape, p, key);
  }
}

void GeomertyQuadTreeItem::PlaceInLeaf(const PointPtr& shape, PointD p, std::uint64_t key) {
  if (items_.size() >= kLeafCapacity && MustSplit()) {
    CreateChildren();
    LeafSet existing;
    existing.swap(items_);
    ForgetLayout(true);
    for (const LeafEntry& entry : existing) PlaceInChild(entry.point, entry.position, entry.key);
    PlaceInChild(shape, p, key);
    return;
  }
  items_.push_back({p, shape, key});
  ForgetLayout(false);
  shape->SetIndexCell(this);
}

void GeomertyQuadTreeItem::PlaceInChild(const PointPtr& shape, PointD p, std::uint64_t key) {
  // Only the chosen child's cell is read where the split's quadrant holds the position. A grown
  // root keeps its children in another order; the choice follows the children as they stand.
  const std::size_t k = ChildFor(bounds_, p, children_.size(),
                                 [&](std::size_t c) -> const TMarshalRect<double>& { return children_[c]->bounds_; });
  children_[k]->Place(shape, p, key);
}

TMarshalRect<double> GeomertyQuadTreeItem::ChildCell(int i, int j) const { return QuadrantOf(bounds_, i, j); }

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
  GeomertyQuadTreeItem* leaf = kept->GetIndexCell();
  kept->SetIndexCell(nullptr);
  const auto entry = std::find_if(leaf->items_.begin(), leaf->items_.end(),
                                  [&](const LeafEntry& e) { return e.point == kept; });
  if (entry == leaf->items_.end()) return;
  // Where the point was placed, not where it is now: a moved point leaves the extents it bounded.
  const PointD p = entry->position;
  if (entry + 1 != leaf->items_.end()) *entry = std::move(leaf->items_.back());
  leaf->items_.pop_back();
  leaf->ForgetLayout(false);
  --count_;
  // Up from the leaf, a node recomputes its extent from the level below unless the point lay
  // strictly inside it (an inner point never bounds the extent), and marks its first point stale
  // where that was the removed one. Stale nodes are closed upwards (the parent of a stale node is
  // stale), so the walk stops at the first node that was stale already, or at a node whose first
  // point was another one, once the extent stayed too. A node left empty drops its children.
  bool staleBelow = false;
  for (GeomertyQuadTreeItem* node = leaf; node != nullptr; node = node->parent_) {
    const TMarshalRect<double>& bounds = node->contentBounds_;
    const bool inner = bounds.left < p.x && p.x < bounds.right && bounds.top < p.y && p.y < bounds.bottom;
    bool extentChanged = false;
    if (!inner) {
      const TMarshalRect<double> before = node->contentBounds_;
      node->contentBounds_ = TMarshalRect<double>::Empty();
      if (node->children_.empty()) {
        for (const LeafEntry& item : node->items_) ExtendBy(node->contentBounds_, item.position);
      } else {
        for (const ItemPtr& child : node->children_) ExtendBy(node->contentBounds_, child->contentBounds_);
      }
      extentChanged = !SameRect(before, node->contentBounds_);
    }
    bool firstSettled = true;
    // A leaf goes stale as a node does, and finds its first point when it is next asked for: a
    // run of removals in the points' order (a layer emptied point by point) would otherwise scan
    // the leaf again at each one.
    if (!node->firstStale_ && (staleBelow || node->first_ == kept)) {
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
  const PointPtr* best = nullptr;
  std::uint64_t bestKey = 0;
  for (const LeafEntry& item : items_) {
    if (best == nullptr || PointBefore(item.key, *item.point, bestKey, **best)) {
      best = &item.point;
      bestKey = item.key;
    }
  }
  for (const ItemPtr& child : children_) {
    const PointPtr& candidate = child->First();
    if (candidate && (best == nullptr || PointBefore(child->firstKey_, *candidate, bestKey, **best))) {
      best = &candidate;
      bestKey = child->firstKey_;
    }
  }
  if (best == nullptr) {
    first_.reset();
  } else {
    first_ = *best;
    firstKey_ = bestKey;
  }
  firstStale_ = false;
}

const GeomertyQuadTreeItem::PointPtr& GeomertyQuadTreeItem::First() {
  if (firstStale_) RecomputeFirst();
  return first_;
}

void GeomertyQuadTreeItem::ForgetLeaves() {
  for (const LeafEntry& item : items_) item.point->SetIndexCell(nullptr);
  for (const ItemPtr& child : children_) child->ForgetLeaves();
}

void GeomertyQuadTreeItem::Clear() {
  Empty();
  bounds_ = TMarshalRect<double>::Empty();
}

void GeomertyQuadTreeItem::Empty() {
  ForgetLeaves();
  children_.clear();
  items_.clear();
  ForgetLayout(true);
  count_ = 0;
  contentBounds_ = TMarshalRect<double>::Empty();
  first_.reset();
  firstStale_ = false;
}

namespace {

// The cells of one stretch of a walk to the visitor: with one core for every point as one span,
// else one by one, each representative tested against its own viewer.
void EmitAll(const QuadTreeQuery& query, bool oneCore, const GeomertyQuadTreeItem::DrawnCell* begin,
             const GeomertyQuadTreeItem::DrawnCell* end) {
  if (begin == end) return;
  if (oneCore) {
    query.visitor->VisitQuadTreeCells({begin, end, &query.visible});
    return;
  }
  for (const GeomertyQuadTreeItem::DrawnCell* at = begin; at < end; ++at) Emit(query, *at);
}

}  // namespace

void GeomertyQuadTreeItem::Query(const QuadTreeQuery& query) {
  // The owner lends its buffers of the last walk; a walk started by a visitor meanwhile finds them
  // lent and uses its own.
  WalkOutput out;
  if (owner_ != nullptr) {
    std::swap(out, owner_->walkCells_);
    ++owner_->walksRunning_;
  }
  struct Done {
    GeomertyQuadTree* owner;
    WalkOutput& out;
    ~Done() {
      if (owner == nullptr) return;
      if (--owner->walksRunning_ == 0) owner->retiredCells_.clear();
      std::swap(out, owner->walkCells_);
    }
  } done{owner_, out};
  out.cells.clear();
  out.runs.clear();
  Collect(query, out);
  const MapControlCore* core = owner_ != nullptr ? owner_->GetPointsCore() : nullptr;
  if (core != nullptr && query.visibleOf != core) {
    query.visibleOf = core;
    query.visible = core->GetMapViewerPart().GetVisibleMapRect();
  }
  const bool oneCore = core != nullptr;
  const DrawnCell* cells = out.cells.data();
  std::size_t emitted = 0;
  for (const DrawnRun& run : out.runs) {
    EmitAll(query, oneCore, cells + emitted, cells + run.at);
    emitted = run.at;
    EmitAll(query, oneCore, run.begin, run.end);
  }
  EmitAll(query, oneCore, cells + emitted, cells + out.cells.size());
}

void GeomertyQuadTreeItem::Collect(const QuadTreeQuery& query, WalkOutput& out) {
  if (!contentBounds_.IsValid()) return;
  if (query.view.IsValid() && !Meets(bounds_, query.view)) return;
  const PointD size = bounds_.Size();
  // A leaf drawn as one cell is drawn from the node alone, as any node is: its own cells, in an
  // allocation of their own, would say the same.
  const bool split = !IsOnePosition() && (query.minCellSize < size.x || query.minCellSize < size.y);
  if (split && children_.empty()) {
    CollectLeaf(query, out);
    return;
  }
  if (split) {
    // The walk waits on memory, not on arithmetic: every line of the four quadrants is asked for
    // before the first is read, so their misses overlap.
    for (const ItemPtr& child : children_) {
      const char* bytes = reinterpret_cast<const char*>(child.get());
      for (std::size_t at = 0; at < sizeof(GeomertyQuadTreeItem); at += 64) __builtin_prefetch(bytes + at);
    }
    // Then the cells of the leaves that split, which live in allocations of their own.
    const bool quadrantsSplit = query.minCellSize < size.x / 2 || query.minCellSize < size.y / 2;
    for (const ItemPtr& child : children_) {
      if (!quadrantsSplit) break;
      const LeafLayout& layout = child->layout_;
      if (!layout.built) {
        // A leaf whose cells are still to be made reads all of its points first.
        const char* items = reinterpret_cast<const char*>(child->items_.data());
        const std::size_t itemBytes = child->items_.size() * sizeof(LeafEntry);
        for (std::size_t at = 0; at < itemBytes; at += 64) __builtin_prefetch(items + at);
        continue;
      }
      const char* splits = reinterpret_cast<const char*>(layout.splits.data());
      const std::size_t splitBytes = std::min<std::size_t>(layout.splits.size() * sizeof(LeafLayout::Split), 256);
      for (std::size_t at = 0; at < splitBytes; at += 64) __builtin_prefetch(splits + at);
      const char* drawn = reinterpret_cast<const char*>(layout.drawn.data());
      const std::size_t drawnBytes = std::min<std::size_t>(layout.drawn.size() * sizeof(DrawnCell), 512);
      for (std::size_t at = 0; at < drawnBytes; at += 64) __builtin_prefetch(drawn + at);
    }
    for (const ItemPtr& child : children_) child->Collect(query, out);
    return;
  }
  SimplePointShape* representative = RepresentativeRef().get();
  out.cells.push_back({this, bounds_, representative, representative != nullptr ? representative->GetPosition() : PointD{}});
}

void GeomertyQuadTreeItem::ForgetLayout(bool release) {
  if (owner_ != nullptr && owner_->walksRunning_ > 0 && !layout_.drawn.empty()) {
    owner_->retiredCells_.push_back(std::move(layout_.drawn));
    layout_.drawn = {};
  }
  if (release) {
    layout_ = LeafLayout();
    return;
  }
  // The buffers stay for the next build: a leaf that changed is usually drawn again.
  layout_.splits.clear();
  layout_.drawn.clear();
  layout_.drawnOf.clear();
  layout_.built = false;
}

void GeomertyQuadTreeItem::BuildLayout() {
  ForgetLayout(false);
  // A leaf has at most a cell for each point, and about three splits for four points where they
  // spread evenly (more only where they crowd), so neither buffer grows step by step.
  layout_.drawn.reserve(items_.size());
  layout_.splits.reserve(items_.size());
  layout_.top = LeafLayoutBuilder(this, items_, layout_).Build(bounds_, depth_, contentBounds_);
  layout_.built = true;
}

namespace {

bool Within(const TMarshalRect<double>& inner, const TMarshalRect<double>& outer) {
  return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top && inner.bottom <= outer.bottom;
}

// The walk over one leaf's cells. A split cell that lies wholly in view and is too large to be
// drawn as one, as are all split cells below it, draws exactly the unsplit cells below it: they
// go out as one copy, with no test of their own.
class LeafWalk {
 public:
  // The most cells below a split partly in view that are filtered in one pass (16 to 64 measured
  // alike at 100 000 points; a filter of whole leaves, about 150 cells, took a third longer).
  static constexpr std::uint32_t kFilteredCells = 32;

  using DrawnCell = GeomertyQuadTreeItem::DrawnCell;

  using WalkOutput = GeomertyQuadTreeItem::WalkOutput;

  // Without runs every cell is copied into the walk's own list.
  LeafWalk(GeomertyQuadTreeItem* leaf, const LeafLayout& layout, const QuadTreeQuery& query, WalkOutput& out,
           bool runs, std::uint32_t selectedCell, SimplePointShape* selected)
      : leaf_(leaf), layout_(layout), query_(query), out_(out.cells), runs_(out.runs), useRuns_(runs),
        cull_(query.view.IsValid()), selectedCell_(selectedCell), selected_(selected) {}

  void Walk(std::int32_t code) {
    if (code < 0) {
      const auto at = static_cast<std::uint32_t>(~code);
      const DrawnCell& cell = layout_.drawn[at];
      if (cull_ && !Meets(cell.cell, query_.view)) return;
      out_.push_back(cell);
      if (at == selectedCell_) Select(out_.back());
      return;
    }
    const LeafLayout::Split& split = layout_.splits[static_cast<std::uint32_t>(code)];
    const TMarshalRect<double>& c = split.cell;
    if (cull_ && !Meets(c, query_.view)) return;
    const double minCellSize = query_.minCellSize;
    const bool holdsSelected = split.drawnBegin <= selectedCell_ && selectedCell_ < split.drawnEnd;
    if (minCellSize < split.smallestSplit) {
      if (cull_ && !Within(c, query_.view)) {
        // A large split is opened first, so that its quadrants wholly in view or out of it are
        // passed on or left whole and the filter reads only the cells near the view's edge.
        if (split.drawnEnd - split.drawnBegin > kFilteredCells) {
          for (std::uint8_t k = 0; k < split.quadrantCount; ++k) Walk(split.quadrants[k]);
        } else {
          Filter(split.drawnBegin, split.drawnEnd, holdsSelected);
        }
        return;
      }
      const DrawnCell* begin = layout_.drawn.data() + split.drawnBegin;
      const DrawnCell* end = layout_.drawn.data() + split.drawnEnd;
      if (!holdsSelected) {
        Append(begin, end);
        return;
      }
      const DrawnCell* selected = layout_.drawn.data() + selectedCell_;
      Append(begin, selected);
      out_.push_back(*selected);
      Select(out_.back());
      Append(selected + 1, end);
      return;
    }
    if (!(minCellSize < c.right - c.left || minCellSize < c.bottom - c.top)) {
      out_.push_back({leaf_, c, split.first, split.position});
      if (holdsSelected) Select(out_.back());
      return;
    }
    for (std::uint8_t k = 0; k < split.quadrantCount; ++k) Walk(split.quadrants[k]);
  }

 private:
  // Every unsplit cell below a split that is drawn unsplit: a cell meets the view exactly when it
  // would have been reached through the splits above it (each holds it), so one pass over the
  // cells, in their order, keeps those that meet the view. Each candidate is written and the
  // count moves only for the kept ones, so the random edges of a view cost no mispredictions.
  void Filter(std::uint32_t begin, std::uint32_t end, bool holdsSelected) {
    const DrawnCell* cells = layout_.drawn.data();
    const std::size_t base = out_.size();
    out_.resize(base + (end - begin), boost::container::default_init);
    DrawnCell* written = out_.data() + base;
    const TMarshalRect<double> view = query_.view;
    std::size_t kept = 0;
    for (std::uint32_t at = begin; at < end; ++at) {
      const TMarshalRect<double>& c = cells[at].cell;
      written[kept] = cells[at];
      kept += static_cast<std::size_t>((c.left <= view.right) & (view.left <= c.right) & (c.top <= view.bottom) &
                                       (view.top <= c.bottom));
    }
    out_.resize(base + kept);
    if (!holdsSelected || !Meets(cells[selectedCell_].cell, view)) return;
    // The selected cell's place among the kept ones: the cells after it that were kept.
    std::size_t after = 0;
    for (std::uint32_t at = selectedCell_ + 1; at < end; ++at) after += Meets(cells[at].cell, view) ? 1 : 0;
    Select(out_[base + kept - 1 - after]);
  }

  void Append(const DrawnCell* begin, const DrawnCell* end) {
    if (begin == end) return;
    if (useRuns_) runs_.push_back({out_.size(), begin, end});
    else out_.insert(out_.end(), begin, end);
  }

  void Select(DrawnCell& drawn) const {
    drawn.representative = selected_;
    drawn.position = selected_->GetPosition();
  }

  GeomertyQuadTreeItem* const leaf_;
  const LeafLayout& layout_;
  const QuadTreeQuery& query_;
  boost::container::vector<DrawnCell>& out_;
  std::vector<GeomertyQuadTreeItem::DrawnRun>& runs_;
  const bool useRuns_;
  const bool cull_;
  const std::uint32_t selectedCell_;
  SimplePointShape* const selected_;
};

}  // namespace

void GeomertyQuadTreeItem::CollectLeaf(const QuadTreeQuery& query, WalkOutput& out) {
  if (items_.empty()) return;
  if (!layout_.built) BuildLayout();
  // The unsplit cell that holds the selected point, when this leaf holds it.
  std::uint32_t selectedCell = std::numeric_limits<std::uint32_t>::max();
  SimplePointShape* selected = nullptr;
  if (owner_ != nullptr) {
    const PointPtr& current = owner_->GetSelectedForCells();
    if (current && current->GetIndexCell() == this) {
      for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].point == current) {
          selectedCell = layout_.drawnOf[i];
          selected = current.get();
          break;
        }
      }
    }
  }
  // Runs only where a change meanwhile parks the leaf's cells with the owner.
  LeafWalk(this, layout_, query, out, owner_ != nullptr, selectedCell, selected).Walk(layout_.top);
}

GeomertyQuadTreeItem::PointSet GeomertyQuadTreeItem::GetItems() const {
  PointSet all;
  CollectInto(all);
  return all;
}

void GeomertyQuadTreeItem::CollectInto(PointSet& out) const {
  for (const LeafEntry& item : items_) out.insert(item.point);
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
