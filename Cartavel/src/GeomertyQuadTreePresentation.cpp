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

// How far ahead of the gathering the shapes are asked for.
constexpr std::size_t kAhead = 8;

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

void GeomertyQuadTree::DrawBasicPresentation(PlacedLabels& placed) { DrawPointPasses(true, false, placed); }

void GeomertyQuadTree::DrawAdditionalPresentation(PlacedLabels& placed) { DrawPointPasses(false, true, placed); }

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

// One walk for both passes: the label pass walks the same cells as the markers (so every label
// belongs to a drawn marker), and each shape is read once here for what the passes need of it;
// the label pass then sorts and filters the gathered entries, not the shapes.
void GeomertyQuadTree::DrawPointPasses(bool basic, bool additional, PlacedLabels& placed) {
  if (!basic && !additional) return;
  RenderConfig& config = Core().GetRenderConfigPart();
  const RenderSettings& settings = config.GetSettingsRecord();
  const bool borders = basic && settings.IsBasicQuadTreeItemBorderVisible != 0;
  DrawerToBufferVisitor drawer(settings.IsDrawerToBufferVisitorDummy != 0, borders);
  VisitVisible(drawer, PresentationKind::Basic);
  if (borders) DrawNodeBorders(drawer.cells);
  const auto count = static_cast<std::int32_t>(drawer.points.size());
  if (basic) config.GetFrameState().PresentationCounts()[0] = count;
  if (additional) config.GetFrameState().PresentationCounts()[1] = count;
  std::vector<GatheredPoint>& gathered = gathered_;
  gathered.clear();
  // A point's `IsInView` computes its viewer's visible rectangle every time: for the points of
  // this core it is read once (the view does not change while the passes draw).
  const MapControlCore* core = &Core();
  const TMarshalRect<double> visible = core->GetMapViewerPart().GetVisibleMapRect();
  const std::vector<SimplePointShape*>& points = drawer.points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The shapes lie all over the heap, and this is the frame's first read of each: the reads
    // of the shapes some places ahead are started now, so their misses overlap.
    if (i + kAhead < points.size()) {
      const SimplePointShape* ahead = points[i + kAhead];
      __builtin_prefetch(static_cast<const CartavelObjectBase*>(ahead));
      __builtin_prefetch(&ahead->GetPosition());
    }
    SimplePointShape* point = points[i];
    if (!(&point->GetCore() == core ? point->IsInside(visible) : point->IsInView())) continue;
    if (basic) point->Draw();
    if (additional) gathered.push_back({point->GetLabelStamp(), point->GetLabelState(), point});
  }
  if (!additional) return;
  // Stable, so equal stamps keep the visiting order and frames repeat exactly.
  std::stable_sort(gathered.begin(), gathered.end(),
                   [](const GatheredPoint& a, const GatheredPoint& b) { return a.stamp > b.stamp; });
  LayoutPass(gathered, LabelState::Placed, placed);
  LayoutPass(gathered, LabelState::NeverPassed, placed);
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

// An entry's gathered state decides without reading its shape; the shape's own state is read
// again for the entries that match, as it was read for every point before.
void GeomertyQuadTree::LayoutPass(const std::vector<GatheredPoint>& sorted, LabelState state, PlacedLabels& placed) {
  const float frame = static_cast<float>(Core().GetRenderConfigPart().GetFrameState().GetFrameNumber());
  for (const GatheredPoint& entry : sorted) {
    if (entry.state != state) continue;
    SimplePointShape* point = entry.point;
    if (point->GetLabelState() != state) continue;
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
