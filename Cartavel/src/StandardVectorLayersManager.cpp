/*
 * Owns the layers through shared pointers and hands out raw ones, so a caller's pointer does not
 * keep its layer alive. Adding and clearing are announced after the list has changed, so a
 * subscriber sees the new state.
 */
#include "StandardVectorLayersManager.h"

#include "Layer.h"
#include "ResultGuard.h"

#include <boost/make_shared.hpp>

namespace Cartavel {

StandardVectorLayersManager::~StandardVectorLayersManager() {
  // In order, while the events still exist for anyone a layer's destruction reaches.
  for (auto& layer : layers_) layer.reset();
}

ILayer* StandardVectorLayersManager::AddLayer(const ShapeId& id) {
  const auto layer = boost::make_shared<Layer>(GetCore());
  layer->SetDrawingLevel(kDrawingLevel);
  layer->SetInnerCoordSystem(GetRelationalCoordSystem());
  layer->SetId(id);
  layer->SetIndex(static_cast<std::int32_t>(layers_.size()));
  layer->SetManagerKind(kManagerKind);
  Dll::Result hidden = Dll::Result::Success();
  // Done before the layer enters the list: a failure throws here, with nothing added and nothing
  // announced.
  Dll::ThrowIfFailed(static_cast<ILayer&>(*layer).SetVisible(hidden, false));
  layers_.push_back(layer);
  layerAdded.Raise(layer.get());
  return layer.get();
}

Dll::Result& StandardVectorLayersManager::RemoveAllLayers(Dll::Result& out) {
  out = GuardResult([&] {
    layers_.clear();
    layersCleared.Raise(0);
  });
  return out;
}

ILayer* StandardVectorLayersManager::GetLayer(std::int32_t position) {
  // The cast turns a negative position into a huge one (-1 becomes 4294967295), so one comparison
  // covers both ends.
  if (static_cast<std::uint32_t>(position) >= layers_.size()) return nullptr;
  return layers_[static_cast<std::size_t>(position)].get();
}

ILayer* StandardVectorLayersManager::FindLayerById(ShapeId id) {
  for (const auto& layer : layers_) {
    // With repeated identifiers the layer added first wins.
    if (layer->GetId() == id) return layer.get();
  }
  return nullptr;
}

}  // namespace Cartavel
