/*
 * Joins the point index, the GPS, CoGo and standard layer managers, the selection and the view
 * into one map. Events drive it: a new layer or a cleared manager drops the cached layer lists, a
 * changed visibility or coordinate system runs ApplyCoordSystem, and a removed point may end the
 * selection. Drawing and visiting take points from the quad tree first and then go through the
 * layers. Selection and highlight are weak pointers, so neither keeps a shape alive. Init has to
 * run before the managers are used, and ReleaseLayers takes them down in the reverse order.
 */
#include "LayersDrawingManager.h"

#include "BackgroundParts.h"
#include "CoGoManager.h"
#include "Controller.h"
#include "GpsLayerManager.h"
#include "Layer.h"
#include "MapViewer.h"
#include "PointLabels.h"
#include "RenderConfig.h"
#include "ResultGuard.h"
#include "ShapeVisitors.h"
#include "SimplePointShape.h"
#include "StandardVectorLayersManager.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Cartavel {
namespace {

// Both coordinates must be finite; one NaN or infinity rejects the point.
bool IsFinite(PointD p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

LayersDrawingManager::LayersDrawingManager(MapControlCore& core) : CartavelObjectBase(core), quadTree_(&core) {
  // The tree asks for the selection whenever it needs it and gets an empty pointer once the shape
  // is gone, so it stores no copy that could go stale.
  quadTree_.SetSelectionSource([this] { return selected_.lock(); });
}

void LayersDrawingManager::Init() {
  // One key serves all subscriptions, which is what lets ReleaseLayers and the destructor remove
  // them without keeping handles.
  const EventHandling::EventKey key = EventHandling::KeyOf(this);
  quadTree_.pointAdded.Subscribe([this](PointShape* point) { OnPointShapeAdded(point); }, key);
  quadTree_.pointRemoved.Subscribe([this](SimplePointShape* point) { OnShapeRemoved(point); }, key);
  gps_ = std::make_unique<GpsLayerManager>(GetCore());
  cogo_ = std::make_unique<CoGoManager>(GetCore());
  // The list builders test each manager for null, so they also work while standard_ is not made
  // yet.
  drawableLayers_.SetHandler([this] { return CollectDrawableLayers(); });
  vectorLayers_.SetHandler([this] { return CollectVectorLayers(); });
  GetMapViewer().originMoved.Subscribe([this] { OnOriginMoved(); }, key);
  cogo_->layerAdded.Subscribe([this](Layer* layer) { OnLayerAdded(layer); }, key);
  cogo_->layersCleared.Subscribe([this] { OnLayersChanged(); }, key);
  standard_ = std::make_unique<StandardVectorLayersManager>(GetCore());
  standard_->layerAdded.Subscribe([this](Layer* layer) { OnLayerAdded(layer); }, key);
  standard_->layersCleared.Subscribe([this] { OnLayersChanged(); }, key);
}

void LayersDrawingManager::ReleaseLayers() {
  // This handler reads the managers that are about to be destroyed, so it is detached first.
  vectorLayers_.SetHandler({});
  const EventHandling::EventKey key = EventHandling::KeyOf(this);
  // The null tests allow for managers that Init never made or that are already released.
  if (standard_) {
    standard_->layerAdded.Unsubscribe(key);
    standard_->layersCleared.Unsubscribe(key);
  }
  if (cogo_) {
    cogo_->layerAdded.Unsubscribe(key);
    cogo_->layersCleared.Unsubscribe(key);
  }
  GetMapViewer().originMoved.Unsubscribe(key);
  quadTree_.pointAdded.Unsubscribe(key);
  quadTree_.pointRemoved.Unsubscribe(key);
  highlighted_.reset();
  // The layers clear themselves: their points leave the index, which still exists; the host hears
  // of no selection or redraw on the way.
  standard_.reset();
  // The managers go in the reverse of the order in which Init made them.
  cogo_.reset();
  gps_.reset();
  quadTree_.RemoveAllShapes();
}

// Points still registered let go of the tree before it goes, so none keeps a dangling index.
LayersDrawingManager::~LayersDrawingManager() {
  // Unsubscribed before the tree is emptied: OnShapeRemoved would otherwise raise
  // selectionChanged_ and ask the controller for a redraw in the middle of destruction.
  quadTree_.pointAdded.Unsubscribe(EventHandling::KeyOf(this));
  quadTree_.pointRemoved.Unsubscribe(EventHandling::KeyOf(this));
  quadTree_.RemoveAllShapes();
}

// These three getters lend a pointer that stays owned here; it is null before Init and after
// ReleaseLayers.
ICoGoVectorLayersManager* LayersDrawingManager::GetCoGoVectorLayersManager() { return cogo_.get(); }
IStandardVectorLayersManager* LayersDrawingManager::GetStandardVectorLayersManager() { return standard_.get(); }
IGpsLayerManager* LayersDrawingManager::GetGpsLayerManager() { return gps_.get(); }

ShapeId* LayersDrawingManager::GetCurrentMapId(ShapeId* out) {
  if (out != nullptr) *out = currentMapId_;
  return out;
}

void LayersDrawingManager::SetCurrentMapId(const ShapeId* id) {
  if (id != nullptr) currentMapId_ = *id;
}

// Takes effect at the next SnapToCentre. A null pointer keeps the radius in force, which is 1.0 at
// first.
void LayersDrawingManager::SetSnapRadius(const double* radius) {
  if (radius != nullptr) snapRadius_ = *radius;
}

ShapeId* LayersDrawingManager::GetSelectedShapeId(ShapeId* out) {
  if (out == nullptr) return out;
  // The local shared pointer keeps the shape alive until its id has been read; with no selection
  // the result is a zero-initialized id.
  const boost::shared_ptr<AbstractShape> selected = GetSelectedShape();
  *out = selected ? selected->GetId() : ShapeId{};
  return out;
}

Dll::Result& LayersDrawingManager::SelectShapeById(Dll::Result& out, const ShapeId* id) {
  out = GuardResult([&] {
    if (id->IsNil()) {
      SetSelectedShape(nullptr);
      return;
    }
    // Only points of the index can be selected this way, not line shapes. An id that is not found
    // gives null and so clears the selection, as a nil id does. The temporary shared pointer lasts
    // until the call returns, so the raw pointer stays valid throughout.
    SetSelectedShape(quadTree_.FindShapeById(*id).get());
  });
  return out;
}

// The five quad size setters write straight into the tree's settings and ask for no redraw.
void LayersDrawingManager::SetDesiredBasicPresentationQuadSizeAbs(float value) {
  quadTree_.quadSizes.desiredBasicPresentationQuadSizeAbs = value;
}
void LayersDrawingManager::SetAdditionalPresentationQuadSizeMultiplier(float value) {
  quadTree_.quadSizes.additionalPresentationQuadSizeMultiplier = value;
}
void LayersDrawingManager::SetMovingModeQuadSizeMultiplier(float value) {
  quadTree_.quadSizes.movingModeQuadSizeMultiplier = value;
}
void LayersDrawingManager::SetZoomingModeQuadSizeMultiplier(float value) {
  quadTree_.quadSizes.zoomingModeQuadSizeMultiplier = value;
}
void LayersDrawingManager::SetLodShiftThreashold(std::int32_t value) { quadTree_.quadSizes.lodShiftThreshold = value; }

CoordSystemInfo* LayersDrawingManager::GetCoordSystemInfo(CoordSystemInfo* out) {
  if (out == nullptr) return out;
  const CoordSystemDescription d = DescribeOuterCoordSystem(*GetEffectiveCoordSystem());
  out->kind = d.kind;
  // Copies as many bytes as the output record holds, so the description's array must be at least
  // that large and have the same element type.
  std::memcpy(out->parameters, d.parameters.data(), sizeof out->parameters);
  return out;
}

Dll::Result& LayersDrawingManager::RemovePointShape(Dll::Result& out, ISimplePointShape* shape) {
  out = GuardResult([&] {
    auto* point = dynamic_cast<SimplePointShape*>(shape);
    // A null pointer ends here as well as an object of another class, since dynamic_cast gives
    // null for both.
    if (point == nullptr) throw std::runtime_error("bad cast");
    // Shares ownership for the length of the removal, so the point outlives its exit from the
    // index. A point that no shared pointer owns gives an empty result and is skipped without an
    // error.
    const auto held = boost::dynamic_pointer_cast<SimplePointShape>(point->weak_from_this().lock());
    if (held) quadTree_.RemoveShape(held);
  });
  return out;
}

// Looks through the points first and then through every layer, hidden ones included. The result is
// a bare pointer that is valid only while its owner keeps the shape.
AbstractShape* LayersDrawingManager::FindShape(const ShapeId& id) {
  if (const auto point = quadTree_.FindShapeById(id)) return point.get();
  ShapeFinderVisitor finder(id);
  for (Layer* layer : GetVectorLayers()) layer->Accept(finder);
  finder.Finish();
  return finder.found;
}

// No exception leaves this method; a failed search and an unknown id both come back as null.
IAbstractShape* LayersDrawingManager::FindShapeById(const ShapeId* id) {
  try {
    if (id == nullptr) return nullptr;
    return FindShape(*id);
  } catch (...) {
    return nullptr;
  }
}

// Lists points only, in the order the tree holds them. The ids are gathered in a vector first
// because the pool block needs its size up front. The result is a half-open range: three ids give
// an end of block + 3, and none gives two equal pointers.
ShapeIdRange* LayersDrawingManager::GetShapeIds(ShapeIdRange* out, Dll::IAutoReleasePool* pool) {
  std::vector<ShapeId> ids;
  for (const auto& shape : quadTree_.GetShapes()) {
    IShapeLayer* owner = shape->GetOwnerLayer();
    ILayer* layer = owner != nullptr ? owner->GetLayerInterface() : nullptr;
    // The receiver's marker lives on a layer without a position (-1) and is never listed.
    if (layer != nullptr && layer->IsVisible() && layer->GetIndex() >= 0) ids.push_back(shape->GetId());
  }
  auto* block = static_cast<ShapeId*>(pool->Allocate(static_cast<int>(ids.size() * sizeof(ShapeId))));
  // An empty vector may return a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!ids.empty()) std::memcpy(block, ids.data(), ids.size() * sizeof(ShapeId));
  *out = ShapeIdRange{block, block + ids.size()};
  return out;
}

// The order here is the drawing order: GPS, then CoGo, then the standard layers. The pointers are
// not owning, so the cached list must be invalidated whenever a manager gains or clears layers.
std::vector<Layer*> LayersDrawingManager::CollectVectorLayers() {
  std::vector<Layer*> layers;
  if (gps_) layers.push_back(&gps_->GetLayer());
  if (cogo_)
    for (const auto& layer : cogo_->GetLayers()) layers.push_back(layer.get());
  if (standard_)
    for (const auto& layer : standard_->GetLayers()) layers.push_back(layer.get());
  return layers;
}

// Built from the vector list, with the background as the last entry; the extra place reserved is
// for it.
std::vector<IBasicLayer*> LayersDrawingManager::CollectDrawableLayers() {
  const std::vector<Layer*>& vector = GetVectorLayers();
  std::vector<IBasicLayer*> layers;
  layers.reserve(vector.size() + 1);
  for (Layer* layer : vector) layers.push_back(layer);
  layers.push_back(&GetBackgroundQuadRoot());
  return layers;
}

void LayersDrawingManager::Draw() {
  PlacedLabels placed;
  // In frame 101 this is 100, so the highlighted label is stamped 100.25 and the selected one
  // 100.5, both above a stamp of 100 and below 101.
  const float previous = static_cast<float>(GetRenderConfig().GetFrameState().GetFrameNumber() - 1);
  // Ahead of every label drawn in the previous frame: the selected one first, then the highlighted.
  if (const auto highlighted = GetHighlightedShape()) {
    highlighted->SetLabelStamp(previous + 0.25f);
    highlighted->SetLabelState(LabelState::Placed);
  }
  // Runs after the highlighted shape on purpose: selecting a shape also highlights it, and for a
  // shape that is both the later stamp, the selected one, has to stand.
  if (const auto selected = GetSelectedShape()) {
    selected->SetLabelStamp(previous + 0.5f);
    selected->SetLabelState(LabelState::Placed);
  }
  const RenderSettings& settings = GetRenderConfig().GetSettingsRecord();
  // The settings say what is disabled, so comparing with zero turns them into what is to be drawn.
  // The same placed labels go through the points and all layers, which lets later labels take
  // earlier ones into account.
  quadTree_.DrawPointPasses(settings.IsBasicPresentationDisabled == 0, settings.IsAdditionalPresentationDisabled == 0,
                            placed);
  for (IBasicLayer* layer : GetDrawableLayers()) {
    if (!layer->IsVisible()) continue;
    if (settings.IsBasicPresentationDisabled == 0) layer->DrawBasicPresentation(placed);
    if (settings.IsAdditionalPresentationDisabled == 0) layer->DrawAdditionalPresentation(placed);
  }
}

void LayersDrawingManager::VisitAllShapes(AbstractShapeVisitor& visitor) {
  quadTree_.AcceptAll(visitor);
  for (Layer* layer : GetVectorLayers()) layer->Accept(visitor);
  // Finish comes once, after the last layer; a visitor's result is read only after it.
  visitor.Finish();
}

void LayersDrawingManager::VisitVisibleShapes(AbstractShapeVisitor& visitor) {
  quadTree_.AcceptVisibleLayers(visitor);
  for (Layer* layer : GetVectorLayers())
    if (layer->IsVisible()) layer->Accept(visitor);
  visitor.Finish();
}

// The tree receives the screen position, but the layers receive only the kind. A visitor that
// cares about distance must therefore know the position itself, as the one in SnapToCentre does.
void LayersDrawingManager::VisitShapesNear(AbstractShapeVisitor& visitor, int kind, PointF screenPosition) {
  quadTree_.VisitNear(visitor, kind, screenPosition);
  for (Layer* layer : GetVectorLayers())
    if (layer->IsVisible()) layer->Accept(visitor, kind);
  visitor.Finish();
}

// Does nothing while selection is disabled or when the shape is already selected, so
// selectionChanged_ is not raised for clearing an empty selection. Clearing leaves the highlight
// and the view as they are.
void LayersDrawingManager::SetSelectedShape(AbstractShape* shape) {
  if (GetRenderConfig().GetSettingsRecord().IsShapeSelectionDisabled != 0) return;
  if (shape == GetSelectedShape().get()) return;
  selected_ = shape != nullptr ? shape->weak_from_this() : boost::weak_ptr<AbstractShape>();
  quadTree_.InvalidateRepresentatives();  // a cell holding the selected point shows that point
  if (shape != nullptr) {
    SetHighlightedShape(shape);
    CentreOn(*shape);
  }
  // Raised last, so a listener already finds the new selection, highlight and centre.
  selectionChanged_.Raise(0);
}

void LayersDrawingManager::SetHighlightedShape(AbstractShape* shape) {
  if (shape == nullptr) {
    highlighted_.reset();
    return;
  }
  highlighted_ = shape->weak_from_this();
  // The label counts as placed at once; Draw renews this and adds the stamp in every frame while
  // the highlight lasts.
  shape->SetLabelState(LabelState::Placed);
}

void LayersDrawingManager::CentreOn(AbstractShape& shape) {
  const PointD centre = shape.GetCenter();
  // A point without a finite position keeps its place in the registry but cannot carry the view.
  if (IsFinite(centre)) GetMapViewer().SetCenterPoint(centre);
}

// A point supplies its own screen position; for other shapes the centre is projected.
PointF LayersDrawingManager::ScreenPositionOf(AbstractShape& shape) {
  if (SimplePointShape* point = shape.ToSimplePointShape()) return point->GetScreenPosition();
  return GetMapViewer().MapToScreen(shape.GetCenter());
}

PointD LayersDrawingManager::GetSelectedShapeCenter() const {
  const auto selected = GetSelectedShape();
  // Without a selection both coordinates are NaN, which compares unequal even to itself, so
  // callers test with isnan or ask HasSelectedShape first.
  return selected ? selected->GetCenter() : PointD{kNaN, kNaN};
}

TMarshalRect<double> LayersDrawingManager::GetSelectedShapeBoundRect() const {
  const auto selected = GetSelectedShape();
  return selected ? selected->GetBoundRect() : TMarshalRect<double>::Empty();
}

TMarshalRect<double> LayersDrawingManager::GetVisibleShapesBoundRect() const {
  BoundRectVisitor visitor;
  quadTree_.AcceptVisibleLayers(visitor);
  return visitor.rect;
}

// A nearest point with a nil id, such as a named CoGo marker, is centred on but does not become
// the selection.
void LayersDrawingManager::SnapToCentre() {
  if (GetRenderConfig().GetSettingsRecord().IsSnapToPointDisabled != 0) return;
  const PointF centre = GetRenderConfig().GetViewportCenter();
  SnapToPointVisitor snap(snapRadius_, centre.x, centre.y);
  VisitShapesNear(snap, PresentationKind::Basic, centre);
  if (snap.best == nullptr) return;
  // Selecting centres the view; a point that already is the selection (a step that stayed within
  // a pixel of it keeps it) is centred on as well, so the cross comes back onto it.
  if (!snap.best->GetId().IsNil() && snap.best != GetSelectedShape().get()) SetSelectedShape(snap.best);
  else CentreOn(*snap.best);
}

void LayersDrawingManager::DropSelectionIfMovedAway() {
  const auto selected = GetSelectedShape();
  if (!selected) return;
  const PointF p = ScreenPositionOf(*selected);
  const PointF c = GetRenderConfig().GetViewportCenter();
  // Distances are compared squared, so no root is needed: an offset of (0.5, 0.5) gives 0.5 and
  // keeps the selection, while (1, 1) gives 2 and clears it.
  const double dx = static_cast<double>(p.x) - c.x, dy = static_cast<double>(p.y) - c.y;
  // A position that is not a number is no longer under the cursor either.
  if (!(dx * dx + dy * dy <= 1.0)) SetSelectedShape(nullptr);
}

// The most recently added point carries the highlight until another is added or a shape is
// selected.
void LayersDrawingManager::OnPointShapeAdded(PointShape* point) {
  SetHighlightedShape(nullptr);
  SetHighlightedShape(point);
  GetController().RequestRedraw();
}

void LayersDrawingManager::OnShapeRemoved(SimplePointShape* shape) {
  // Compared by address: the caller may still hold the point, so the weak pointer stays alive.
  if (GetSelectedShape().get() == static_cast<AbstractShape*>(shape)) {
    // SetSelectedShape returns early while selection is disabled and would leave the removed point
    // selected, so the pointer is reset directly, without raising selectionChanged_.
    if (GetRenderConfig().GetSettingsRecord().IsShapeSelectionDisabled != 0) selected_.reset();
    else SetSelectedShape(nullptr);
  }
  GetController().RequestRedraw();
}

void LayersDrawingManager::OnOriginMoved() {
  // Points notice a moved origin themselves when they are next drawn; the lines are told.
  TransformCoordsInvalidatorVisitor invalidator(GetMapViewer().GetOrigin());
  // Hidden layers are told too; otherwise their lines would still carry coordinates for the old
  // origin when shown again.
  for (Layer* layer : GetVectorLayers()) layer->Accept(invalidator);
  invalidator.Finish();
}

// A plain function for the marshaled event, which passes the subscriber back as an untyped
// pointer. The cast is right only if that pointer was taken from a LayersDrawingManager pointer,
// not from one of its bases.
void LayersDrawingManager::LayerVisibilityChanged(void* self, ILayer* layer) {
  static_cast<LayersDrawingManager*>(self)->OnLayerVisibilityChanged(layer);
}

// Reached for CoGo and standard layers only. The GPS layer is not subscribed here, so
// ApplyCoordSystem can switch its visibility without being called again through this handler.
void LayersDrawingManager::OnLayerAdded(Layer* layer) {
  const EventHandling::EventKey key = EventHandling::KeyOf(this);
  layer->GetVisibilityChangedEvent()->Subscribe(&LayersDrawingManager::LayerVisibilityChanged, key);
  layer->coordSystemChanged.Subscribe([this](ILayer*) { ApplyCoordSystem(); }, key);
  OnLayersChanged();
}

// Both lists go together, because the drawable list is built from the vector list and both hold
// bare layer pointers.
void LayersDrawingManager::OnLayersChanged() {
  vectorLayers_.Invalidate();
  drawableLayers_.Invalidate();
}

void LayersDrawingManager::OnLayerVisibilityChanged(ILayer* layer) {
  // The system is applied before listeners are told; if that throws, they are not told at all.
  ApplyCoordSystem();
  layerVisibilityChanged.Raise(dynamic_cast<Layer*>(layer));
}

// Only standard layers compete, in list order. With a hidden layer, a visible one of kind None and
// a visible one with a real system, the third decides. If none qualifies the background's system
// is used, or the none system when it has none.
OuterCoordSystemPtr LayersDrawingManager::GetEffectiveCoordSystem() const {
  if (standard_) {
    for (const auto& layer : standard_->GetLayers()) {
      if (layer->IsVisible() && layer->GetOuterSystem()->GetKind() != CoordKind::None) return layer->GetOuterSystem();
    }
  }
  const OuterCoordSystemPtr& background = GetBackgroundQuadRoot().coordSystem;
  return background ? background : CreateNoneCoordSystem();
}

void LayersDrawingManager::ApplyCoordSystem() {
  // Held by value, so the system stays alive even if a handler run by the steps below replaces the
  // layer's own.
  const OuterCoordSystemPtr system = GetEffectiveCoordSystem();
  // The none system answers these with "Invalid operation": the layer operation that asked for
  // the change reports it, and nothing after the failing step is applied.
  GetMapViewer().SetClampCenter(system->ClampsCenter());
  GetMapViewer().SetClampZoom(system->ClampsZoom());
  GetBackgroundQuadRoot().visible = system->ShowsBackground();
  if (gps_) {
    Dll::Result result = Dll::Result::Success();
    // SetVisible reports failure through its result, which is turned into an exception here so
    // that the remaining steps are skipped.
    Dll::ThrowIfFailed(gps_->GetLayer().SetVisible(result, system->ShowsGpsLayer()));
  }
  // CoGo layers follow the background's flag; there is no separate one for them.
  if (cogo_) cogo_->SetLayersVisible(system->ShowsBackground());
  // Done after the new clamps are set, so the selected shape is centred under the rules now in
  // force.
  if (const auto selected = GetSelectedShape()) CentreOn(*selected);
}

}  // namespace Cartavel
