// The two point passes of a frame over the quad tree, their cell sizes and the level of detail
// that decides when labels that lost a contest are tried again.

#include "BufferedRender.h"
#include "Controller.h"
#include "GeomertyQuadTree.h"
#include "MapControlCore.h"
#include "MapViewer.h"
#include "RenderConfig.h"
#include "ShapeVisitors.h"
#include "SimplePointShape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Cartavel {
namespace {

bool Meets(const TMarshalRect<double>& a, const TMarshalRect<double>& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Inside(PointD p, const TMarshalRect<double>& r) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

MapControlCore& GeomertyQuadTree::Core() const {
  if (core_ == nullptr) throw std::logic_error("Spatial index without a core");
  return *core_;
}

float GeomertyQuadTree::QuadSize(int kind) const {
  return quadSizes.QuadSize(Core().GetControllerPart().GetMotionMode(), kind, root_->GetCount());
}

void GeomertyQuadTree::Draw(int pass, PlacedLabels& placed) {
  if (pass == PresentationKind::Basic) DrawBasicPresentation(placed);
  else if (pass == PresentationKind::Additional) DrawAdditionalPresentation(placed);
}

void GeomertyQuadTree::VisitUnindexed(AbstractShapeVisitor& visitor) const {
  for (const PointPtr& shape : unindexedShapes_) shape->Accept(visitor);
}

void GeomertyQuadTree::QueryVisible(AbstractShapeVisitor& visitor, int kind) const {
  MapViewer& viewer = Core().GetMapViewerPart();
  const float s = QuadSize(kind);
  const double minCellSize = viewer.ScreenToMap({s, s}).x - viewer.ScreenToMap({0.0f, 0.0f}).x;
  root_->Query(QuadTreeQuery{&visitor, minCellSize, viewer.GetVisibleMapRect()});
}

void GeomertyQuadTree::VisitVisible(AbstractShapeVisitor& visitor, int kind) const {
  VisitUnindexed(visitor);
  QueryVisible(visitor, kind);
}

void GeomertyQuadTree::DrawBasicPresentation(PlacedLabels&) {
  RenderConfig& config = Core().GetRenderConfigPart();
  const RenderSettings& settings = config.GetSettingsRecord();
  const bool borders = settings.IsBasicQuadTreeItemBorderVisible != 0;
  DrawerToBufferVisitor drawer(settings.IsDrawerToBufferVisitorDummy != 0, borders);
  VisitVisible(drawer, PresentationKind::Basic);
  if (borders) DrawNodeBorders(drawer.cells);
  config.GetFrameState().PresentationCounts()[0] = static_cast<std::int32_t>(drawer.points.size());
  for (SimplePointShape* point : drawer.points) {
    if (point->IsInView()) point->Draw();
  }
}

void GeomertyQuadTree::DrawNodeBorders(const std::vector<TMarshalRect<double>>& cells) {
  GraphicState state;
  state.colour = {0, 255, 0, 255};
  BufferedRender& buffer = Core().GetRenderConfigPart().GetBuffer();
  buffer.GetBatch({state, {2, 3, 0}});
  MapViewer& viewer = Core().GetMapViewerPart();
  for (const TMarshalRect<double>& cell : cells) {
    const PointF a = viewer.MapToScreen({cell.left, cell.top});
    const PointF b = viewer.MapToScreen({cell.right, cell.bottom});
    buffer.AddRectOutline(a.x, a.y, b.x, b.y);
  }
}

void GeomertyQuadTree::DrawAdditionalPresentation(PlacedLabels& placed) {
  RenderConfig& config = Core().GetRenderConfigPart();
  DrawerToBufferVisitor drawer(config.GetSettingsRecord().IsDrawerToBufferVisitorDummy != 0, false);
  // The same cells as the markers, so every label belongs to a drawn marker.
  VisitVisible(drawer, PresentationKind::Basic);
  config.GetFrameState().PresentationCounts()[1] = static_cast<std::int32_t>(drawer.points.size());
  // Stable, so equal stamps keep the visiting order and frames repeat exactly.
  std::stable_sort(drawer.points.begin(), drawer.points.end(), [](const SimplePointShape* a, const SimplePointShape* b) {
    return a->GetLabelStamp() > b->GetLabelStamp();
  });
  LayoutPass(drawer.points, LabelState::Placed, placed);
  LayoutPass(drawer.points, LabelState::NeverPassed, placed);
}

void GeomertyQuadTree::LayoutPass(const std::vector<SimplePointShape*>& sorted, LabelState state,
                                  PlacedLabels& placed) {
  const float frame = static_cast<float>(Core().GetRenderConfigPart().GetFrameState().GetFrameNumber());
  for (SimplePointShape* point : sorted) {
    if (point->GetLabelState() != state || !point->IsInView()) continue;
    if (point->Layout(placed)) {
      point->SetLabelStamp(frame);
      point->SetLabelState(LabelState::Placed);
    } else {
      point->SetLabelState(LabelState::Collided);
      collided_.insert(point);
    }
  }
}

float GeomertyQuadTree::ComputeGeometryLod(int kind) const {
  const TMarshalRect<double>& cell = root_->GetBounds();
  if (std::isnan(cell.left) || std::isnan(cell.top) || std::isnan(cell.right) || std::isnan(cell.bottom)) return -1.0f;
  const TMarshalRect<float> screen = Core().GetMapViewerPart().MapRectToScreen(cell);
  return GeometryLodOf(screen.right - screen.left, QuadSize(kind));
}

float GeometryLodOf(float width, float cellSize) {
  float r = width / cellSize;
  if (!(r >= 1.0f)) r = 1.0f;
  const float steps = static_cast<float>(std::log(static_cast<double>(r)) / std::log(2.0) * 4.0);
  return std::ceil(steps) * 0.25f;
}

void GeomertyQuadTree::OnViewChanged() {
  const float level = ComputeGeometryLod(PresentationKind::Additional);
  if (level == geometryLod) return;
  geometryLodChanged.Raise(level);  // handlers still read the previous level
  geometryLod = level;
}

void GeomertyQuadTree::OnGeometryLodChanged(float) {
  for (SimplePointShape* shape : collided_) {
    if (shape->GetLabelState() == LabelState::Collided) shape->SetLabelState(LabelState::NeverPassed);
  }
  collided_.clear();
}

void GeomertyQuadTree::VisitNear(AbstractShapeVisitor& visitor, int kind, PointF screenPosition) const {
  VisitUnindexed(visitor);
  MapViewer& viewer = Core().GetMapViewerPart();
  const float s = QuadSize(kind);
  const PointD a = viewer.ScreenToMap({screenPosition.x - s, screenPosition.y - s});
  const PointD b = viewer.ScreenToMap({screenPosition.x + s, screenPosition.y + s});
  const TMarshalRect<double> area{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  if (area.IsValid()) VisitNearIn(*root_, visitor, area);
}

void GeomertyQuadTree::VisitNearIn(const GeomertyQuadTreeItem& node, AbstractShapeVisitor& visitor,
                                   const TMarshalRect<double>& area) const {
  if (!node.GetContentBounds().IsValid() || !Meets(node.GetContentBounds(), area)) return;
  if (!node.GetChildren().empty()) {
    for (const auto& child : node.GetChildren()) VisitNearIn(*child, visitor, area);
    return;
  }
  for (const GeomertyQuadTreeItem::LeafEntry& item : node.GetLeafItems()) {
    if (Inside(item.position, area)) item.point->Accept(visitor);
  }
}

}  // namespace Cartavel
