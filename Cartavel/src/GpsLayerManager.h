#pragma once
// The receiver's current position: one picture on a layer of its own, replaced with every new
// position, and the view kept on it while the viewer follows the position.

#include "Cartavel/ILayerManagers.h"
#include "CartavelObjectBase.h"
#include "Geometry.h"
#include "Layer.h"

namespace Cartavel {

class GpsLayerManager : public CartavelObjectBase, public IGpsLayerManager {
 public:
  static constexpr std::int32_t kDrawingLevel = 5;

  explicit GpsLayerManager(MapControlCore& core);
  ~GpsLayerManager() override = default;

  Dll::Result UpdatePosition(double latitude, double longitude, double height) override;
  void SetColor(RgbaColour colour) override;
  TMarshalRect<float> GetMarkerScreenRect() override;

  Layer& GetLayer() { return layer_; }
  // The last position given (latitude, longitude, height; NaN until one is).
  GeoPosition GetLastPosition() const { return {last_[0], last_[1], last_[2]}; }
  static ShapeId MarkerId();

 private:
  void ReplaceMarker(double latitude, double longitude, double height);

  double last_[3];
  Layer layer_;
};

}  // namespace Cartavel
