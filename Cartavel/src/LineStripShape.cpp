/*
 * Holds a line's vertices as shared points and turns them into a strip on the map and a label
 * placed clear of others. Vertex positions, drawing vertices and the bounding rectangle are cached
 * values, made by the `Calculate` methods, so whatever changes `vertices_` must invalidate them.
 * The first `AddPoint` also subscribes the line to the index's removals, through which a deleted
 * point leaves the line. Style and drawing level come from the owner layer, so the line has to be
 * in a layer before a non-empty one is drawn or laid out.
 */
#include "LineStripShape.h"

#include "Controller.h"
#include "LayersDrawingManager.h"
#include "MapViewer.h"
#include "RenderConfig.h"
#include "ResultGuard.h"
#include "ShapeLayer.h"
#include "SimplePointShape.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Cartavel {

namespace {

class BadCast : public std::bad_cast {
 public:
  const char* what() const noexcept override { return "bad cast"; }
};

constexpr float kLabelSearchMargin = 90.0f;
constexpr float kSmallShapeSize = 40.0f;

}  // namespace

LineStripShape::LineStripShape(MapControlCore& core) : AbstractShape(core), nameLayout_(GetCompositeNameLayoutCenter()) {
  vertexPositions_.SetHandler([this] { return CalculateVertexPositions(); });
  boundRect_.SetHandler([this] { return CalculateBoundRect(); });
  renderVertices_.SetHandler([this] { return CalculateRenderVertices(); });
}

// The index belongs to the core's layers drawing manager, which outlives every line of its layers.
LineStripShape::~LineStripShape() {
  // A line that never got a point has no subscription to end. The key is the one `AddPoint`
  // subscribed with; left in place, the handler would call into a destroyed line.
  if (!followsIndex_) return;
  GeomertyQuadTree& index = GetLayersDrawingManager().GetQuadTree();
  index.pointRemoved.Unsubscribe(EventHandling::KeyOf(this));
}

void LineStripShape::OnPointRemoved(SimplePointShape* point) {
  const auto held = [point](const boost::shared_ptr<SimplePointShape>& vertex) { return vertex.get() == point; };
  // The index reports its removals to every subscribed line, so a point that is not in this one is
  // the ordinary case.
  const auto entry = std::find_if(vertices_.begin(), vertices_.end(), held);
  if (entry == vertices_.end()) return;
  // The index asks for the redraw of every point it lets go; the point is no corner of this
  // line's layer any more.
  const boost::shared_ptr<SimplePointShape> shared = *entry;
  // `shared` is a copy, not a reference to the entry: `RemoveVertex` erases the entry and then
  // still uses the point.
  RemoveVertex(shared);
}

const IShapeLayer& LineStripShape::Layer() const {
  const IShapeLayer* layer = GetOwnerLayer();
  if (layer == nullptr) throw std::logic_error("Shape is in no layer");
  return *layer;
}

void LineStripShape::InvalidateAll() {
  vertexPositions_.Invalidate();
  renderVertices_.Invalidate();
  boundRect_.Invalidate();
}

// Keeps the bounding rectangle, which is made from the points' own positions and depends on
// neither the map's origin nor the inner system.
void LineStripShape::InvalidateCachedCoords() {
  vertexPositions_.Invalidate();
  renderVertices_.Invalidate();
}

void LineStripShape::SetInnerSystemOverride(const InnerCoordSystemBase* system) {
  AbstractShape::SetInnerSystemOverride(system);
  for (const auto& vertex : vertices_) vertex->SetInnerSystemOverride(system);
}

void LineStripShape::SetOwnerLayer(IShapeLayer* layer) {
  AbstractShape::SetOwnerLayer(layer);
  for (const auto& vertex : vertices_) vertex->SetOwnerLayer(layer);
}

Dll::Result LineStripShape::AddPoint(ISimplePointShape* point) {
  return GuardResult([&] {
    // A null pointer gives null here as well and ends in `BadCast`, before anything has changed.
    // `shared_from_this` then needs a point that a shared pointer already owns.
    auto* simple = dynamic_cast<SimplePointShape*>(point);
    if (simple == nullptr) throw BadCast();
    const boost::shared_ptr<SimplePointShape> shared = boost::static_pointer_cast<SimplePointShape>(simple->shared_from_this());
    shared->SetOwnerLayer(GetOwnerLayer());
    // Once per line: the flag stays set when the line is emptied, so points added later do not
    // subscribe it again.
    if (!followsIndex_) {
      GeomertyQuadTree& index = GetLayersDrawingManager().GetQuadTree();
      index.pointRemoved.Subscribe([this](SimplePointShape* removed) { OnPointRemoved(removed); },
                                   EventHandling::KeyOf(this));
      followsIndex_ = true;
    }
    vertices_.push_back(shared);
    InvalidateAll();
    GetController().RequestRedraw();
  });
}

void LineStripShape::SetName(const wchar_t* name) { name_ = name != nullptr ? name : L""; }

void LineStripShape::Init(const LineStripRecord& record) {
  SetName(record.name);
  SetId(record.id);
}

void LineStripShape::RemoveVertex(const boost::shared_ptr<SimplePointShape>& point) {
  // Takes out every occurrence, as `AddPoint` lets the same point be added twice.
  vertices_.erase(std::remove(vertices_.begin(), vertices_.end(), point), vertices_.end());
  point->SetOwnerLayer(nullptr);
  InvalidateAll();
}

std::vector<boost::shared_ptr<SimplePointShape>> LineStripShape::TakeVertices() {
  std::vector<boost::shared_ptr<SimplePointShape>> taken;
  // The caller gets the points without a layer, and the line stays usable but empty.
  taken.swap(vertices_);
  for (const auto& point : taken) point->SetOwnerLayer(nullptr);
  InvalidateAll();
  return taken;
}

void LineStripShape::Accept(AbstractShapeVisitor& visitor) {
  visitor.VisitAsLine(this);
}

SimplePointShape* LineStripShape::GetPoint(std::size_t index) {
  if (index >= vertices_.size()) throw std::out_of_range("invalid vector<T> subscript");
  return vertices_[index].get();
}

// Counted from the cached positions, so the first call after a change computes them. The count
// equals that of `vertices_` as long as each change to it invalidates the cache, and the loops
// below index by it.
std::size_t LineStripShape::GetPointCount() { return vertexPositions_.Get().size(); }

std::vector<OpenGL::Vertex2> LineStripShape::CalculateVertexPositions() {
  std::vector<OpenGL::Vertex2> positions;
  positions.reserve(vertices_.size());
  for (const auto& vertex : vertices_) positions.push_back(vertex->GetRenderPosition());
  return positions;
}

std::vector<OpenGL::Vertex2> LineStripShape::CalculateRenderVertices() {
  // The origin is read when the vertices are made, so they hold for that origin until they are
  // invalidated. Narrowing to float comes after the conversion, which works in doubles.
  const PointD reference = GetMapViewer().GetOrigin();
  const InnerCoordSystemBase& inner = GetInnerSystem();
  std::vector<OpenGL::Vertex2> result;
  const std::size_t count = GetPointCount();
  result.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const PointD p = inner.ToDrawingPosition(GetPoint(i)->GetPosition(), reference);
    result.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
  }
  return result;
}

TMarshalRect<double> LineStripShape::CalculateBoundRect() {
  TMarshalRect<double> r = TMarshalRect<double>::Empty();
  const std::size_t count = GetPointCount();
  if (count == 0) return r;
  const PointD first = GetPoint(0)->GetPosition();
  // Starts from the first point, not from the empty rectangle, whose sides are not part of the
  // line. Points (3, 8) and (5, 2) give {3, 8, 3, 8} and then {3, 2, 5, 8}.
  r = {first.x, first.y, first.x, first.y};
  for (std::size_t i = 0; i < count; ++i) {
    const PointD p = GetPoint(i)->GetPosition();
    r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
  }
  return r;
}

// The middle of the bounding rectangle, not the mean of the vertices: (0, 0), (1, 0) and (10, 4)
// give (5, 2).
PointD LineStripShape::GetCenter() {
  const TMarshalRect<double>& r = boundRect_.Get();
  return {(r.left + r.right) * 0.5, (r.top + r.bottom) * 0.5};
}

TMarshalRect<float> LineStripShape::GetScreenBoundRect() {
  const TMarshalRect<double> r = boundRect_.Get();
  // A rectangle that is not valid is passed on as it is, without being projected.
  if (!r.IsValid()) {
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
            static_cast<float>(r.bottom)};
  }
  const InnerCoordSystemBase& inner = GetInnerSystem();
  const PointF maximum = inner.MapToScreen(GetCore(), {r.right, r.bottom});
  const PointF minimum = inner.MapToScreen(GetCore(), {r.left, r.top});
  return {minimum.x, minimum.y, maximum.x, maximum.y};
}

bool LineStripShape::IsInView() { return RectsCollide(GetScreenBoundRect(), GetLayoutViewport()); }

BatchKey LineStripShape::MakeLineGraphicState() const {
  const IShapeLayer& layer = Layer();
  GraphicState state;
  state.colour = layer.GetShapeStyle().colour;
  state.pointSize = 5;
  state.useViewMatrix = GetInnerSystem().UsesViewMatrix();
  state.lineWidth = layer.GetShapeStyle().width;
  return {state, {layer.GetDrawingLevel(), GetGeometryKind(), 0}};
}

void LineStripShape::Draw() {
  // Comes before `MakeLineGraphicState`, which throws for a line in no layer.
  if (vertexPositions_.Get().empty()) return;
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch(MakeLineGraphicState());
  const std::vector<OpenGL::Vertex2>& vertices = renderVertices_.Get();
  // A single vertex makes no strip, but its decorations are still drawn.
  if (vertices.size() >= 2) buffer.AddPrimitives(PrimitiveType::LineStrip, vertices.data(), static_cast<int>(vertices.size()));
  if (Layer().GetShapeStyle().showDecorations != 0) DrawDecorations();
}

bool LineStripShape::Layout(PlacedLabels& occupied) {
  if (vertices_.empty()) return true;
  if (Layer().GetShapeStyle().showNames != 0) PlaceLabel(occupied);
  return true;
}

bool LineStripShape::UsesNameLayout() {
  if (vertices_.size() <= 1) return true;
  const TMarshalRect<float> r = GetScreenBoundRect();
  // One long side is enough: 30 by 50 uses the name layout, 30 by 40 does not, since the limit
  // itself counts as small.
  return r.right - r.left > kSmallShapeSize || r.bottom - r.top > kSmallShapeSize;
}

PointF LineStripShape::MeasureLabel() {
  const TextExtentCache::Extent e = labelExtent_.GetExtent(GetRender(), GetLabelText(), Layer().GetShapeStyle().font);
  return {e.width, e.height};
}

void LineStripShape::PlaceLabel(PlacedLabels& occupied) {
  const TMarshalRect<float> bounds = GetScreenBoundRect();
  PointF start{kNaNf, kNaNf};
  if (!UsesNameLayout()) {
    const PointF size = MeasureLabel();
    // Centred above the line: bounds from 100 to 130 with top 200 and a label of 50 by 12 start at
    // (90, 188).
    start = {(bounds.left + bounds.right) * 0.5f - 0.5f * size.x, bounds.top - 1.0f * size.y};
  } else if (nameLayout_ != nullptr) {
    start = nameLayout_->GetNamePosition(*this);
  } else {
    return;
  }
  // A start that is not a number means no place for the name, and the label is left out.
  if (std::isnan(start.x) || std::isnan(start.y)) return;
  const TMarshalRect<float> area{bounds.left - kLabelSearchMargin, bounds.top - kLabelSearchMargin,
                                 bounds.right + kLabelSearchMargin, bounds.bottom + kLabelSearchMargin};
  const PointF size = MeasureLabel();
  PointF p = start;
  for (;;) {
    // Each step moves the label past the rectangle it hit, so the walk leaves the area or ends.
    if (!(p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom)) return;
    const TMarshalRect<float> candidate{p.x, p.y, p.x + size.x, p.y + size.y};
    const auto hit = std::find_if(occupied.begin(), occupied.end(),
                                  [&](const TMarshalRect<float>& q) { return RectsCollide(candidate, q); });
    if (hit == occupied.end()) {
      occupied.push_back(candidate);
      break;
    }
    const float newX = hit->right + size.x + 1.0f;
    const float newY = hit->top - size.y - 1.0f;
    // Takes the move that ends nearer to the start, not to the current place. With a label of 50
    // by 12 starting at (90, 75) and a hit whose right is 120 and top is 80, x would go to 171 and
    // y to 67; 81 against 8, so the label moves up.
    if (std::abs(newX - start.x) <= std::abs(newY - start.y)) p.x = newX;
    else p.y = newY;
  }
  const LayerStyle& style = Layer().GetShapeStyle();
  GraphicState text;
  text.colour = style.colour;
  text.font = style.font;
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch({text, {Layer().GetDrawingLevel(), 0, 0}});
  // Reached only through the `break`, so text is added just for a label whose rectangle is in
  // `occupied`, where labels placed later have to avoid it.
  buffer.AddMultilineText({p.x, p.y}, GetLabelText());
}

PointF LineStripShape::GetLayoutVertexScreenPosition(std::size_t index) {
  // Throws `std::out_of_range` for an index past the last vertex, through `GetPoint`.
  return ProjectThroughInnerSystem(GetInnerSystem(), GetPoint(index)->GetPosition(), GetCore());
}

TMarshalRect<float> LineStripShape::GetLayoutViewport() { return GetRenderConfig().GetViewport(); }

}  // namespace Cartavel
