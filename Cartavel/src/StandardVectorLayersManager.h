#pragma once
// The layers of the surveyor's map database, one renderer layer per database layer, kept in the
// order the host added them. Drawn after the receiver's and the CoGo layers.

#include "Cartavel/ILayerManagers.h"
#include "CartavelObjectBase.h"
#include "Utils/Events/TEvent.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace Cartavel {

class Layer;

class StandardVectorLayersManager : public CartavelObjectBase, public IStandardVectorLayersManager {
 public:
  static constexpr std::int32_t kDrawingLevel = 3;
  static constexpr std::int32_t kManagerKind = 1;

  using CartavelObjectBase::CartavelObjectBase;
  ~StandardVectorLayersManager() override;

  // A new layer is hidden until the host shows it; identifiers are not checked.
  ILayer* AddLayer(const ShapeId& id) override;
  Dll::Result& RemoveAllLayers(Dll::Result& out) override;
  std::int32_t GetLayerCount() override { return static_cast<std::int32_t>(layers_.size()); }
  ILayer* GetLayer(std::int32_t position) override;
  ILayer* FindLayerById(ShapeId id) override;

  const std::vector<boost::shared_ptr<Layer>>& GetLayers() const { return layers_; }

  EventHandling::TEvent<> layersCleared;
  EventHandling::TEventWithParameter<Layer*> layerAdded;

 private:
  std::vector<boost::shared_ptr<Layer>> layers_;
};

}  // namespace Cartavel
