/*
 * Holds one layer's line shapes and settings, and passes its points on to the drawing manager's
 * point index. Line shapes live in the layer's own list, and visitors and both drawing passes go
 * through that list in insertion order without touching the points. Points carry a plain pointer
 * back to their layer, so the destructor runs Clear to take them out of the index. Changes to
 * visibility or the outer coordinate system raise an event only when the value differs.
 */
#include "Layer.h"

#include "Controller.h"
#include "LayersDrawingManager.h"
#include "MapViewer.h"
#include "PointLabels.h"
#include "PolyShapes.h"
#include "RenderConfig.h"
#include "ResultGuard.h"
#include "ShapeVisitors.h"

#include <boost/make_shared.hpp>

#include <cstring>

namespace Cartavel {

Layer::Layer(MapControlCore& core)
    : CartavelObjectBase(core), inner_(GetNoneInnerCoordSystem()), outer_(CreateNoneCoordSystem()) {}

Layer::~Layer() {
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(Clear(result));
}

const InnerCoordSystemBase& Layer::GetInnerCoordSystem() const {
  // Callers get a reference, so a missing system has to be reported here by throwing.
  if (inner_ == nullptr) ThrowInvalidOperation();
  return *inner_;
}

// The index is what holds a layer's points: without one a point would be held by nobody.
void Layer::AddPointShape(const boost::shared_ptr<SimplePointShape>& point) {
  IPointIndex* index = GetLayersDrawingManager().GetPointIndex();
  if (index == nullptr) throw std::logic_error("No point index");
  // The owner is set before the index receives the point, because removal by layer and the
  // selection check both go by the layer pointer.
  point->SetOwnerLayer(this);
  point->InvalidateCachedCoords();
  index->AddShape(point);
}

// The returned pointer is not an owning one: the index keeps the point alive, and it must not be
// used once the point is removed. Any exception, a missing index included, becomes null.
ISimplePointShape* Layer::AddPoint(const MarshalPointData& record) {
  try {
    const auto point = boost::make_shared<PointShape>(GetCore());
    point->Update(record);
    AddPointShape(point);
    return point.get();
  } catch (...) {
    return nullptr;
  }
}

// Unlike AddPoint, this lets exceptions reach the caller.
void Layer::AddNamedPoint(const MarshalUnivCoord& position, const wchar_t* name) {
  const auto point = boost::make_shared<NamedPointShape>(GetCore());
  point->Update(MarshalPointData{position, {}, name, 0, nullptr, 0, 0, 0});
  AddPointShape(point);
}

boost::shared_ptr<LineStripShape> Layer::CreateLineShape(int kind) {
  switch (kind) {
    case LineKind::Polyline: return boost::make_shared<PolylineShape>(GetCore());
    case LineKind::Polygon: return boost::make_shared<PolygonShape>(GetCore());
    case LineKind::Trajectory: return boost::make_shared<TrajectoryShape>(GetCore());
    // An unknown kind gives an empty pointer, which AddLineShape turns into null before the layer
    // is changed.
    default: return {};
  }
}

void Layer::InvalidateCoordinates() {
  TransformCoordsInvalidatorVisitor invalidator(GetMapViewer().GetOrigin());
  Accept(invalidator);
}

// The returned reference is to the list's own element, so copy the pointer if it is needed after
// the list changes.
const boost::shared_ptr<LineStripShape>& Layer::InsertLineShape(const boost::shared_ptr<LineStripShape>& shape) {
  lineShapes_.push_back(shape);
  shape->SetOwnerLayer(this);
  InvalidateCoordinates();
  return lineShapes_.back();
}

ILineStripShape* Layer::AddLineShape(const LineStripRecord& record, int kind) {
  try {
    const boost::shared_ptr<LineStripShape> shape = CreateLineShape(kind);
    if (!shape) return nullptr;
    InsertLineShape(shape);
    shape->Init(record);
    // The invalidation in InsertLineShape ran before Init read the record, so the new shape has to
    // be visited again with its data in place.
    TransformCoordsInvalidatorVisitor invalidator(GetMapViewer().GetOrigin());
    shape->Accept(invalidator);
    return shape.get();
  } catch (...) {
    return nullptr;
  }
}

Dll::Result& Layer::RemoveLineShape(Dll::Result& out, ILineStripShape* shape) {
  out = GuardResult([&] {
    if (shape == nullptr) throw std::runtime_error("Can't find shape");
    // The id is read through the caller's pointer, so the shape must still be alive here.
    const ShapeId id = shape->GetId();
    const auto found = std::find_if(lineShapes_.begin(), lineShapes_.end(),
                                    [&](const boost::shared_ptr<LineStripShape>& s) { return s->GetId() == id; });
    if (found == lineShapes_.end()) throw std::runtime_error("Can't find shape");
    // The cast brings the held pointer to the interface type, so both sides compare as the same
    // base. A matching id on a different object is an error, and nothing is erased.
    if (static_cast<ILineStripShape*>(found->get()) != shape) throw std::runtime_error("Consistency error");
    lineShapes_.erase(found);
  });
  return out;
}

// Leaves the selection alone when it is a line shape or belongs to another layer.
void Layer::DropSelectionOfOwnPoint() {
  LayersDrawingManager& manager = GetLayersDrawingManager();
  const boost::shared_ptr<AbstractShape> selected = manager.GetSelectedShape();
  if (selected && selected->ToPointShape() != nullptr && selected->GetOwnerLayer() == this)
    manager.SetSelectedShape(nullptr);
}

Dll::Result& Layer::Clear(Dll::Result& out) {
  out = GuardResult([&] {
    DropSelectionOfOwnPoint();
    lineShapes_.clear();
    // Without an index there are no points to remove, so clearing still succeeds, whereas adding a
    // point throws.
    if (IPointIndex* index = GetLayersDrawingManager().GetPointIndex()) index->RemoveLayerShapes(this);
  });
  return out;
}

Dll::Result& Layer::SetVisible(Dll::Result& out, bool visible) {
  out = GuardResult([&] {
    if (visible == visible_) return;
    visible_ = visible;
    // The new value is stored before the index and the handlers are told, so that they can read it
    // from the layer they are given.
    if (IPointIndex* index = GetLayersDrawingManager().GetPointIndex()) index->OnLayerChanged(this);
    GetController().RequestRedraw();
    visibilityChanged_.Raise(this);
    // The flag is read again after the event: if a handler has shown the layer once more, the
    // selection stays.
    if (!visible_) DropSelectionOfOwnPoint();
  });
  return out;
}

CoordSystemInfo Layer::GetOuterCoordSystem() {
  const CoordSystemDescription d = DescribeOuterCoordSystem(*outer_);
  CoordSystemInfo info{d.kind, {}};
  std::memcpy(info.parameters, d.parameters.data(), sizeof info.parameters);
  return info;
}

Dll::Result& Layer::SetOuterCoordSystem(Dll::Result& out, const CoordSystemInfo& info) {
  out = GuardResult([&] {
    const CoordSystemInfo current = GetOuterCoordSystem();
    // Parameters are compared byte for byte. Setting the same system again ends here without an
    // event.
    if (current.kind == info.kind && std::memcmp(current.parameters, info.parameters, sizeof info.parameters) == 0)
      return;
    CoordSystemDescription d{info.kind, {}};
    std::memcpy(d.parameters.data(), info.parameters, sizeof info.parameters);
    // The old system is replaced only after the new one has been created, so a failed creation
    // leaves it in use and raises nothing.
    outer_ = CreateOuterCoordSystem(d);
    coordSystemChanged.Raise(this);
  });
  return out;
}

void Layer::Accept(AbstractShapeVisitor& visitor) {
  // The visitor learns the layer before its shapes, and does so even when the layer has none.
  visitor.EnterLayer(this);
  for (const auto& shape : lineShapes_) shape->Accept(visitor);
}

void Layer::Accept(AbstractShapeVisitor& visitor, int pass) {
  visitor.EnterLayer(this);
  for (const auto& shape : lineShapes_) shape->Accept(visitor, pass);
}

void Layer::DrawBasicPresentation(PlacedLabels&) {
  for (const auto& shape : lineShapes_)
    if (shape->IsInView()) shape->Draw();
}

void Layer::DrawAdditionalPresentation(PlacedLabels& placed) {
  const float frame = static_cast<float>(GetRenderConfig().GetFrameState().GetFrameNumber());
  for (const auto& shape : lineShapes_) {
    if (!shape->IsInView()) continue;
    // Shapes are laid out in list order against the same placed rectangles, so earlier shapes get
    // the first chance at a spot. A shape that fails keeps the stamp of its last successful frame,
    // and a shape out of view keeps both stamp and state.
    if (shape->Layout(placed)) {
      shape->SetLabelStamp(frame);
      shape->SetLabelState(LabelState::Placed);
    } else {
      shape->SetLabelState(LabelState::Collided);
    }
  }
}

}  // namespace Cartavel
