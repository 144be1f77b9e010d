#pragma once
// What a shape reads of the layer that holds it, and how a point tells the spatial index that it
// moved. The layers and the index implement these; tests use recording stand-ins.

#include "Cartavel/ILayer.h"
#include "Cartavel/IShapes.h"
#include "CoordSystems.h"
#include "GraphicState.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>

namespace Cartavel {

class SimplePointShape;

class IShapeLayer {
 public:
  virtual const LayerStyle& GetShapeStyle() const = 0;
  // The stage of the layer's primitives in the frame's draw order.
  virtual std::int32_t GetDrawingLevel() const = 0;
  virtual const InnerCoordSystemBase& GetInnerCoordSystem() const = 0;
  virtual ILayer* GetLayerInterface() = 0;
  // The seven view attributes, 1 to 7: name, symbol, raw data, audio, image, height, code.
  virtual bool IsViewAttributeOn(int attribute) const = 0;

 protected:
  ~IShapeLayer() = default;
};

class IPointIndex {
 public:
  virtual void AddShape(const boost::shared_ptr<SimplePointShape>& point) = 0;
  // Also tells the lines that hold the point as a vertex.
  virtual void RemoveShape(const boost::shared_ptr<SimplePointShape>& point) = 0;
  // Unregisters every point whose layer is the given one.
  virtual void RemoveLayerShapes(const IShapeLayer* layer) = 0;
  // The layer's visibility changed: its points enter or leave the tree. Called before anyone
  // else hears of the change, so a hidden layer's points are never drawn or selected.
  virtual void OnLayerChanged(const IShapeLayer* layer) = 0;

 protected:
  ~IPointIndex() = default;
};

}  // namespace Cartavel
