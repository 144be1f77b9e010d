#include "GeomertyQuadTree.h"

#include "AbstractShape.h"
#include "MapControlCore.h"
#include "MapViewer.h"
#include "PointOrder.h"
#include "SimplePointShape.h"

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Cartavel {
namespace {

bool IsOnVisibleLayer(const SimplePointShape& shape) {
  IShapeLayer* layer = shape.GetOwnerLayer();
  if (layer == nullptr) return false;
  ILayer* interface = layer->GetLayerInterface();
  return interface == nullptr || interface->IsVisible();
}

int Sign(double v) { return (v > 0.0) - (v < 0.0); }

}  // namespace

GeomertyQuadTree::GeomertyQuadTree(MapControlCore* core)
    : core_(core), root_(boost::make_shared<GeomertyQuadTreeItem>(this)) {
  geometryLodChanged.Subscribe([this](float level) { OnGeometryLodChanged(level); }, EventHandling::KeyOf(this));
  // The viewer's view-changed event as it tells the host: raised once the viewer has taken the
  // change in, so the root's width on screen is read at the new scale.
  if (core_ != nullptr)
    Core().GetMapViewerPart().viewChangedOutside.Subscribe(&GeomertyQuadTree::ViewChanged, EventHandling::KeyOf(this));
}

GeomertyQuadTree::~GeomertyQuadTree() {
  // Every registered point is told of as it leaves, as a removal tells of it; what a listener
  // throws here must not leave the destructor.
  try {
    RemoveAllShapes();
  } catch (...) {
  }
  root_->Clear();  // points that outlive the tree must not keep a cell of it
  if (core_ != nullptr) Core().GetMapViewerPart().viewChangedOutside.Unsubscribe(EventHandling::KeyOf(this));
}

void GeomertyQuadTree::ViewChanged(void* self) {
  static_cast<GeomertyQuadTree*>(self)->OnViewChanged();
}

void GeomertyQuadTree::RegisterShape(const PointPtr& shape) {
  shapes_.Add(shape);
  const ShapeId id = shape->GetId();
  if (!id.IsNil()) shapesById_.Insert(id, shape);  // an identifier already present keeps its shape
}

void GeomertyQuadTree::UnregisterShape(const PointPtr& shape) {
  shapes_.Remove(*shape);
  const ShapeId id = shape->GetId();
  if (id.IsNil()) return;
  shapesById_.Erase(id);  // whichever shape the entry holds
}

bool GeomertyQuadTree::AdmitToTree(const PointPtr& shape) {
  if (shape->IsUnindexed()) {
    if (std::find(unindexedShapes_.begin(), unindexedShapes_.end(), shape) == unindexedShapes_.end())
      unindexedShapes_.push_back(shape);
    return false;
  }
  // A non-finite position would grow the root until its cell overflows and no point is drawn.
  if (!shape->HasFinitePosition()) return false;
  const MapControlCore* core = &shape->GetCore();
  if (pointsCore_ == nullptr) pointsCore_ = core;
  else if (core != pointsCore_) coresMixed_ = true;
  return true;
}

void GeomertyQuadTree::InsertIntoTree(const PointPtr& shape) {
  if (!AdmitToTree(shape)) return;
  GrowRootTowards(shape->GetPosition());
  root_->TryInsert(shape);
}

void GeomertyQuadTree::GrowRootTowards(PointD p) {
  for (;;) {
    if (root_->IsCellUnset()) return;
    if (root_->Contains(p)) return;
    const TMarshalRect<double>& cell = root_->GetBounds();
    const int mx = std::min(Sign(p.x - cell.CenterX()), 0);
    const int my = std::min(Sign(p.y - cell.CenterY()), 0);
    const double w = cell.right - cell.left;
    const double h = cell.bottom - cell.top;
    const double left = cell.left + mx * w;
    const double top = cell.top + my * h;
    const TMarshalRect<double> grown{left, top, left + 2.0 * w, top + 2.0 * h};
    if (!grown.IsValid() || std::isinf(grown.right - grown.left) || std::isinf(grown.bottom - grown.top)) return;
    root_ = boost::make_shared<GeomertyQuadTreeItem>(grown, root_, -mx, -my);
  }
}

void GeomertyQuadTree::ForgetUnindexed(const PointPtr& shape) {
  const auto at = std::find(unindexedShapes_.begin(), unindexedShapes_.end(), shape);
  if (at != unindexedShapes_.end()) unindexedShapes_.erase(at);
}

void GeomertyQuadTree::RemoveFromTree(const PointPtr& shape) {
  if (shape->IsUnindexed()) {
    ForgetUnindexed(shape);
  } else {
    root_->Remove(shape);
  }
}

void GeomertyQuadTree::AddShape(const PointPtr& point) {
  if (!point) return;
  RegisterShape(point);
  if (point->IsIndexable() && IsOnVisibleLayer(*point)) InsertIntoTree(point);
  if (PointShape* full = point->ToPointShape()) pointAdded.Raise(full);
}

void GeomertyQuadTree::RemoveShape(const PointPtr& point) {
  if (!point) return;
  pointRemoved.Raise(point.get());
  RemoveFromTree(point);
  UnregisterShape(point);
  ForgetUnindexed(point);
  collided_.erase(point.get());
  if (selectedForCells_ == point) {
    selectedForCells_.reset();
    selectedStale_ = true;
  }
}

std::vector<GeomertyQuadTree::PointPtr> GeomertyQuadTree::ShapesOfLayer(const IShapeLayer* layer) const {
  std::vector<PointPtr> result;
  for (const PointPtr& shape : shapes_) {
    if (shape->GetOwnerLayer() == layer) result.push_back(shape);
  }
  return result;
}

void GeomertyQuadTree::RemoveLayerShapes(const IShapeLayer* layer) {
  // One removal after the other, each told just before its point leaves: a listener sees the
  // points before it gone and the ones after it still registered and indexed.
  for (const PointPtr& shape : ShapesOfLayer(layer)) RemoveShape(shape);
}

void GeomertyQuadTree::RemoveAllShapes() {
  const std::vector<PointPtr> all(shapes_.begin(), shapes_.end());
  for (const PointPtr& shape : all) RemoveShape(shape);
}

void GeomertyQuadTree::OnLayerChanged(const IShapeLayer* layer) {
  const std::vector<PointPtr> ofLayer = ShapesOfLayer(layer);
  for (const PointPtr& shape : ofLayer) {
    // Removing first keeps a repeated "shown" from doubling anything and makes hiding complete.
    RemoveFromTree(shape);
    // Showing puts every point of the layer into the tree: the vertices a CoGo line keeps out of
    // it when they are added enter it too, and are drawn and found from then on.
    if (IsOnVisibleLayer(*shape)) InsertIntoTree(shape);
  }
}

GeomertyQuadTree::PointPtr GeomertyQuadTree::FindShapeById(const ShapeId& id) const {
  if (id.IsNil()) return {};
  const PointPtr* entry = shapesById_.Find(id);
  return entry != nullptr ? *entry : PointPtr();
}

void GeomertyQuadTree::AcceptAll(AbstractShapeVisitor& visitor) const {
  for (const PointPtr& shape : shapes_) shape->Accept(visitor);
}

void GeomertyQuadTree::AcceptVisibleLayers(AbstractShapeVisitor& visitor) const {
  for (const PointPtr& shape : shapes_) {
    if (IsOnVisibleLayer(*shape)) shape->Accept(visitor);
  }
}

void GeomertyQuadTree::VisitVisible(AbstractShapeVisitor& visitor, double minCellSize,
                                    const TMarshalRect<double>& view) const {
  for (const PointPtr& shape : unindexedShapes_) shape->Accept(visitor);
  root_->Query(QuadTreeQuery{&visitor, minCellSize, view});
}

const GeomertyQuadTree::PointPtr& GeomertyQuadTree::GetSelectedForCells() {
  if (selectedStale_) {
    selectedForCells_ = GetSelectedPoint();
    selectedStale_ = false;
  }
  return selectedForCells_;
}

GeomertyQuadTree::PointPtr GeomertyQuadTree::GetSelectedPoint() const {
  if (!selection_) return {};
  return boost::dynamic_pointer_cast<SimplePointShape>(selection_());
}

}  // namespace Cartavel
