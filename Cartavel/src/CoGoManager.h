#pragma once
// The layers of the CoGo preview: made one by one by the builder, removed all together.

#include "Cartavel/ILayerManagers.h"
#include "CartavelObjectBase.h"
#include "Utils/Events/TEvent.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace Cartavel {

class AbstractShapeVisitor;
class CoGoBuilder;
class Layer;

class CoGoManager : public CartavelObjectBase, public ICoGoVectorLayersManager {
 public:
  static constexpr std::int32_t kDrawingLevel = 4;
  static constexpr std::int32_t kManagerKind = 2;

  explicit CoGoManager(MapControlCore& core);
  ~CoGoManager() override;

  Dll::StaticResult& Clear(Dll::StaticResult& out, Dll::IAutoReleasePool* pool) override;
  // Adds the preview of one object; earlier previews stay until Clear.
  Dll::StaticResult& Build(Dll::StaticResult& out, const MarshalCoGoObject* object, Dll::IAutoReleasePool* pool) override;

  // A new visible layer appended to the list.
  Layer* CreateLayer();
  const std::vector<boost::shared_ptr<Layer>>& GetLayers() const { return layers_; }
  // Map coordinates of the points of the visible CoGo layers; all NaN when none counted.
  TMarshalRect<double> GetBoundRect() const;
  void SetLayersVisible(bool visible);
  void Accept(AbstractShapeVisitor& visitor);

  EventHandling::TEventWithParameter<Layer*> layerAdded;
  EventHandling::TEvent<> layersCleared;

 private:
  boost::shared_ptr<CoGoBuilder> builder_;
  std::vector<boost::shared_ptr<Layer>> layers_;
};

}  // namespace Cartavel
