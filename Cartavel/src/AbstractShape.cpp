/*
 * Numbers shapes as they are made, answers which layer and coordinate system they belong to, and
 * supplies the default steps by which a visitor walks lines and quad-tree cells.
 */
#include "AbstractShape.h"

#include "LineStripShape.h"
#include "ShapeLayer.h"
#include "SimplePointShape.h"

#include <atomic>
#include <stdexcept>

namespace Cartavel {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}  // namespace

AbstractShape::AbstractShape(MapControlCore& core) : CartavelObjectBase(core), serial_(nextSerial.fetch_add(1)) {}

ILayer* AbstractShape::GetLayer() { return layer_ != nullptr ? layer_->GetLayerInterface() : nullptr; }

void AbstractShape::Accept(AbstractShapeVisitor& visitor, int) { Accept(visitor); }

const InnerCoordSystemBase& AbstractShape::GetInnerSystem() const {
  // The override is asked before the layer, so a shape that carries its own system can answer even
  // while it is in no layer.
  if (innerOverride_ != nullptr) return *innerOverride_;
  if (layer_ == nullptr) throw std::logic_error("Shape is in no layer");
  return layer_->GetInnerCoordSystem();
}

void AbstractShapeVisitor::VisitAsLine(LineStripShape* line) {
  currentLine_ = line;
  BeginLineStrip(line);
  EndLineStrip(line);
  // Points visited after this line must not find it through GetCurrentLine.
  currentLine_ = nullptr;
}

void AbstractShapeVisitor::VisitQuadTreeCells(const QuadTreeCellSpan& cells) {
  for (const QuadTreeCell* at = cells.begin; at != cells.end; ++at) {
    VisitQuadTreeCell(at->node, at->cell);
    if (at->representative != nullptr && IsDrawnAt(at->position, *cells.visible)) at->representative->Accept(*this);
  }
}

}  // namespace Cartavel
