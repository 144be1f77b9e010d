/*
 * Keeps the list of preview layers for coordinate geometry and announces its growth and its
 * clearing through two events. Build hands the object to the builder, CreateLayer is the one place
 * that appends to the list, and Clear empties it as a whole. Both host entries run inside
 * GuardPoolResult, so an exception ends as a result in the caller's storage. Visibility, bounds
 * and visitors work on the same list.
 */
#include "CoGoManager.h"

#include "CoGoBuilder.h"
#include "GeomertyQuadTree.h"
#include "Layer.h"
#include "LayersDrawingManager.h"
#include "ShapeVisitors.h"

#include <boost/make_shared.hpp>

namespace Cartavel {
namespace {

template <class Operation>
Dll::StaticResult& GuardPoolResult(Dll::StaticResult& out, Dll::IAutoReleasePool* pool, Operation&& operation) {
  try {
    operation();
    out = Dll::StaticResult::Success();
  } catch (const std::exception& error) {
    out = Dll::StaticResult(error, *pool);  // the host always lends its pool
  } catch (...) {
    out = Dll::StaticResult::UnknownError();
  }
  return out;
}

}  // namespace

CoGoManager::CoGoManager(MapControlCore& core)
    : CartavelObjectBase(core), builder_(boost::make_shared<CoGoBuilder>(core)) {}

CoGoManager::~CoGoManager() {
  layers_.clear();
  builder_.reset();
}

Layer* CoGoManager::CreateLayer() {
  const auto layer = boost::make_shared<Layer>(GetCore());
  layer->SetDrawingLevel(kDrawingLevel);
  Dll::Result shown = Dll::Result::Success();
  Dll::ThrowIfFailed(static_cast<ILayer&>(*layer).SetVisible(shown, true));
  // The index is the list size before the append: 0 for the first layer, 2 for the third. It
  // matches the list position because layers are removed all together, and counting restarts at 0
  // after Clear.
  layer->SetIndex(static_cast<std::int32_t>(layers_.size()));
  layer->SetManagerKind(kManagerKind);
  layers_.push_back(layer);
  // Raised after the append, so a handler already finds the layer in GetLayers.
  layerAdded.Raise(layer.get());
  return layer.get();
}

Dll::StaticResult& CoGoManager::Clear(Dll::StaticResult& out, Dll::IAutoReleasePool* pool) {
  return GuardPoolResult(out, pool, [&] {
    // Emptied before the event, so handlers see an empty list.
    layers_.clear();
    layersCleared.Raise(0);
  });
}

Dll::StaticResult& CoGoManager::Build(Dll::StaticResult& out, const MarshalCoGoObject* object,
                                      Dll::IAutoReleasePool* pool) {
  return GuardPoolResult(out, pool, [&] { builder_->Build(*object); });
}

TMarshalRect<double> CoGoManager::GetBoundRect() const {
  BoundRectOfSpecifiedLayersVisitor visitor;
  for (const auto& layer : layers_) visitor.layers.push_back(layer.get());
  GetLayersDrawingManager().GetQuadTree().AcceptVisibleLayers(visitor);
  return visitor.rect;
}

void CoGoManager::SetLayersVisible(bool visible) {
  for (const auto& layer : layers_) {
    Dll::Result result = Dll::Result::Success();
    Dll::ThrowIfFailed(static_cast<ILayer&>(*layer).SetVisible(result, visible));
  }
}

void CoGoManager::Accept(AbstractShapeVisitor& visitor) {
  for (const auto& layer : layers_) {
    if (layer->IsVisible()) layer->Accept(visitor);
  }
}

}  // namespace Cartavel
