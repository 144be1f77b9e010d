#include "SimplePointShape.h"

#include "BufferedRender.h"
#include "Geometry.h"
#include "LayersDrawingManager.h"
#include "MapViewer.h"
#include "RenderConfig.h"
#include "ResultGuard.h"
#include "ShapeLayer.h"

#include <cmath>
#include <stdexcept>

namespace Cartavel {

SimplePointShape::SimplePointShape(MapControlCore& core) : AbstractShape(core) {}

SimplePointShape::~SimplePointShape() = default;

const IShapeLayer& SimplePointShape::Layer() const {
  const IShapeLayer* layer = GetOwnerLayer();
  if (layer == nullptr) throw std::logic_error("Shape is in no layer");
  return *layer;
}

void SimplePointShape::Accept(AbstractShapeVisitor& visitor) { visitor.VisitSimplePoint(this); }

bool SimplePointShape::IsInView() { return IsInside(GetMapViewer().GetVisibleMapRect()); }

TMarshalRect<double> SimplePointShape::GetBoundRect() {
  // A fit with a point selected centres on the point and still shows every other point: a
  // surveyor who has just stored a point keeps the rest of the work in view. With no point in
  // sight the rectangle stays empty and the fit falls back to the system's default extent.
  return GetLayersDrawingManager().GetVisibleShapesBoundRect();
}

// A position the systems do not take throws before anything changes: the point keeps its old
// position and identifier.
void SimplePointShape::Update(const MarshalPointData& record) {
  SetPosition(ToInternalPosition(record.position));
  SetId(record.id);
}

void SimplePointShape::SetPosition(const PointD& position) {
  position_ = position;
  // A point drawn before is drawn at its new place in the next frame, not only after a pan.
  renderPosition_.Invalidate();
}

PointF SimplePointShape::GetScreenPosition() const {
  return ProjectThroughInnerSystem(GetInnerSystem(), position_, GetCore());
}

TMarshalRect<float> SimplePointShape::GetMarkerRect() const {
  const PointF size = GetMarkerSize();
  const PointF p = GetScreenPosition();
  return {p.x - size.x * 0.5f, p.y - size.y * 0.5f, p.x + size.x * 0.5f, p.y + size.y * 0.5f};
}

PointD SimplePointShape::GetMapPosition() const { return GetInnerSystem().ToMapPosition(position_); }

RgbaColour SimplePointShape::GetColor() const { return Layer().GetShapeStyle().colour; }

OpenGL::Vertex2 SimplePointShape::GetRenderPosition() {
  const PointD origin = GetMapViewer().GetOrigin();
  if (!(origin.x == renderOrigin_.x && origin.y == renderOrigin_.y)) renderPosition_.Invalidate();
  return renderPosition_.Get([this] { return CalculateRenderPosition(); });
}

OpenGL::Vertex2 SimplePointShape::CalculateRenderPosition() {
  const PointD origin = GetMapViewer().GetOrigin();
  renderOrigin_ = origin;
  const PointD p = GetInnerSystem().ToDrawingPosition(position_, origin);
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void SimplePointShape::Draw() {
  const IShapeLayer& layer = Layer();
  GraphicState state;
  state.colour = layer.GetShapeStyle().colour;
  state.pointSize = 5;
  state.useViewMatrix = GetInnerSystem().UsesViewMatrix();
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch({state, {layer.GetDrawingLevel(), GetGeometryKind(), 0}});
  buffer.AddPoint(GetRenderPosition());
}

void ImagePointShape::Accept(AbstractShapeVisitor& visitor) {
  visitor.VisitSimplePoint(this);
  visitor.VisitImagePoint(this);
}

void ImagePointShape::Draw() {
  SimplePointShape::Draw();
  GraphicState state;
  state.colour = GetColor();
  state.image = image_;
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch({state, {Layer().GetDrawingLevel(), 2, 0}});
  const PointF p = GetScreenPosition();
  buffer.AddImageCentered({p.x, p.y});
}

PointF ImagePointShape::GetMarkerSize() const {
  if (image_ == nullptr) return {0.0f, 0.0f};
  return {static_cast<float>(image_->GetWidth()), static_cast<float>(image_->GetHeight())};
}

}  // namespace Cartavel
