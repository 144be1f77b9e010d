#pragma once
// Test stand-in for the spatial index: holds the registered points (as the index does, by shared
// pointer) and the layers it was told of.

#include "ShapeLayer.h"
#include "SimplePointShape.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace CartavelTest {

class RecordingIndex : public Cartavel::IPointIndex {
 public:
  using PointPtr = boost::shared_ptr<Cartavel::SimplePointShape>;
  void AddShape(const PointPtr& p) override { live.push_back(p); }
  void RemoveShape(const PointPtr& p) override { live.erase(std::remove(live.begin(), live.end(), p), live.end()); }
  void RemoveLayerShapes(const Cartavel::IShapeLayer* layer) override {
    live.erase(std::remove_if(live.begin(), live.end(), [&](const PointPtr& p) { return p->GetOwnerLayer() == layer; }),
               live.end());
  }
  void OnLayerChanged(const Cartavel::IShapeLayer* layer) override { changedLayers.push_back(layer); }
  std::vector<PointPtr> live;
  std::vector<const Cartavel::IShapeLayer*> changedLayers;
};

}  // namespace CartavelTest
