/*
 * The collecting, searching and bounding visitors gather their results in public members, which
 * the caller reads once the walk is over. Nothing here resets those members, so a visitor used for
 * a second walk goes on from what the first left behind. Shapes and tree nodes are kept as bare
 * pointers and have to outlive the visitor's use of them.
 */
#include "ShapeVisitors.h"

#include "LineStripShape.h"
#include "PointLabels.h"
#include "ShapeLayer.h"

#include <algorithm>

namespace Cartavel {

void DrawerToBufferVisitor::VisitSimplePoint(SimplePointShape* point) {
  if (!pointsOff_) points.push_back(point);
}

// Fills items alone: items and cells match index for index only in a walk that reports its nodes
// through the two methods below.
void DrawerToBufferVisitor::VisitQuadTreeItem(GeomertyQuadTreeItem* item) {
  if (collectItems_) items.push_back(item);
}

void DrawerToBufferVisitor::VisitQuadTreeCell(GeomertyQuadTreeItem* node, const TMarshalRect<double>& cell) {
  if (!collectItems_) return;
  items.push_back(node);
  cells.push_back(cell);
}

void DrawerToBufferVisitor::VisitQuadTreeCells(const QuadTreeCellSpan& cells) {
  if (collectItems_) {
    for (const QuadTreeCell* at = cells.begin; at != cells.end; ++at) {
      items.push_back(at->node);
      // The parameter hides the member of the same name, hence this->.
      this->cells.push_back(at->cell);
    }
  }
  if (pointsOff_) return;
  const TMarshalRect<double> visible = *cells.visible;
  for (const QuadTreeCell* at = cells.begin; at != cells.end; ++at) {
    if (at->representative != nullptr && IsDrawnAt(at->position, visible)) points.push_back(at->representative);
  }
}

void SelectedPointVisitor::VisitPoint(PointShape* point) {
  if (ignoreUnidentified_ && point->GetId().IsNil()) return;
  const PointF p = point->GetScreenPosition();
  const double dx = static_cast<double>(p.x) - queryX_, dy = static_cast<double>(p.y) - queryY_;
  const double d2 = dx * dx + dy * dy;
  // Squares are compared, so no root is needed, and a point exactly on the radius counts: radius 5
  // and an offset of (3, 4) give 25 > 25, which is false.
  if (d2 > radius2_) return;
  // The null test lets the first hit in; bestDistance2 starts at 0, which no distance could beat.
  if (best != nullptr && d2 >= bestDistance2) return;
  best = point;
  bestDistance2 = d2;
}

void ShapeFinderVisitor::BeginLineStrip(LineStripShape* line) { Match(line); }

void ShapeFinderVisitor::VisitSimplePoint(SimplePointShape* point) { Match(point); }

void ShapeFinderVisitor::Match(AbstractShape* shape) {
  if (shape->GetId() == id_) found = shape;
}

void TransformCoordsInvalidatorVisitor::BeginLineStrip(LineStripShape* line) { line->InvalidateCachedCoords(); }

void TransformCoordsInvalidatorVisitor::VisitSimplePoint(SimplePointShape* point) {
  point->InvalidateCachedCoords();
}

void BoundRectVisitor::VisitSimplePoint(SimplePointShape* point) {
  if (!AcceptsShape(point)) return;
  // A layer fixed on the screen (the CoGo construction layer with its north arrow) has no map
  // positions, whatever its shapes carry.
  const IShapeLayer* layer = point->GetOwnerLayer();
  // Has to come before GetMapPosition, which throws for a screen-fixed system. A point in no layer
  // is passed over too.
  if (layer == nullptr || !layer->GetInnerCoordSystem().HasMapPositions()) return;
  const PointD p = point->GetMapPosition();
  if (!rect.IsValid()) {
    // The first point makes a rectangle without extent, which later ones widen: (2, 3) and then
    // (5, 1) give left 2, top 1, right 5, bottom 3.
    rect = {p.x, p.y, p.x, p.y};
    return;
  }
  // Written so that a NaN coordinate is taken in: the rectangle then is no longer valid and the
  // next point starts a new one.
  if (!(p.x >= rect.left)) rect.left = p.x;
  if (!(p.y >= rect.top)) rect.top = p.y;
  if (!(rect.right >= p.x)) rect.right = p.x;
  if (!(rect.bottom >= p.y)) rect.bottom = p.y;
}

bool BoundRectOfSpecifiedLayersVisitor::AcceptsShape(SimplePointShape* point) {
  // Layers are compared by address, and an empty list accepts no point.
  return std::find(layers.begin(), layers.end(), point->GetOwnerLayer()) != layers.end();
}

}  // namespace Cartavel
