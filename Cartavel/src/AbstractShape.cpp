#include "AbstractShape.h"

#include "ShapeLayer.h"

#include <atomic>

namespace Cartavel {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}  // namespace

AbstractShape::AbstractShape(MapControlCore& core) : CartavelObjectBase(core), serial_(nextSerial.fetch_add(1)) {}

ILayer* AbstractShape::GetLayer() { return layer_ != nullptr ? layer_->GetLayerInterface() : nullptr; }

void AbstractShape::Accept(AbstractShapeVisitor& visitor, int) { Accept(visitor); }

}  // namespace Cartavel
