/*
 * Shows the receiver's position as a single image marker on a private layer in the WGS-84 system.
 * UpdatePosition compares a new fix with last_ and passes on just a changed one to ReplaceMarker,
 * which empties the layer, adds a new marker and may move the view. The marker carries the same
 * fixed id every time, so GetMarkerScreenRect can find the current one through the quad tree
 * without a pointer being kept here.
 */
#include "GpsLayerManager.h"

#include "Controller.h"
#include "Geometry.h"
#include "LayersDrawingManager.h"
#include "MapViewer.h"
#include "RenderConfig.h"
#include "ResultGuard.h"
#include "SimplePointShape.h"
#include "Utils/Formats/TextHelpers.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/string_generator.hpp>

#include <algorithm>
#include <cmath>

namespace Cartavel {

ShapeId GpsLayerManager::MarkerId() {
  // Parsed once, on the first call; later calls return the same object, so the reference stays
  // valid.
  static const ShapeId id = [] {
    const boost::uuids::uuid parsed = boost::uuids::string_generator()("D2F690D8-00A2-4621-8482-627AC67FF02D");
    ShapeId result{};
    std::copy(parsed.begin(), parsed.end(), result.bytes);
    return result;
  }();
  return id;
}

GpsLayerManager::GpsLayerManager(MapControlCore& core)
    : CartavelObjectBase(core), last_{kNaN, kNaN, kNaN}, layer_(core) {
  layer_.SetDrawingLevel(kDrawingLevel);
  layer_.SetInnerCoordSystem(GetRelationalCoordSystem());
  CoordSystemInfo wgs{CoordKind::Wgs84, {}};
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(layer_.SetOuterCoordSystem(result, wgs));
}

Dll::Result GpsLayerManager::UpdatePosition(double latitude, double longitude, double height) {
  return GuardResult([&] {
    if (Util::IsApproximatelyEqual(latitude, last_[0]) && Util::IsApproximatelyEqual(longitude, last_[1]) &&
        Util::IsApproximatelyEqual(height, last_[2]))
      return;
    last_[0] = latitude;
    last_[1] = longitude;
    last_[2] = height;
    ReplaceMarker(latitude, longitude, height);
  });
}

void GpsLayerManager::ReplaceMarker(double latitude, double longitude, double height) {
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(layer_.Clear(result));
  // With a NaN in any coordinate the marker stays removed, since the layer is already empty, and
  // the view is not moved.
  if (std::isnan(latitude) || std::isnan(longitude) || std::isnan(height)) return;
  const auto marker = boost::make_shared<ImagePointShape>(GetCore(), GetRenderConfig().GetResources().positionMarker);
  marker->SetOwnerLayer(&layer_);
  // Latitude 0, longitude 0 becomes (0.5, 0.5); the projection ignores the height.
  marker->SetPosition(Wgs84ToMercator(GeoPosition{latitude, longitude, height}));
  marker->SetShapeId(MarkerId());
  layer_.AddPointShape(marker);
  if (GetMapViewer().IsFollowingPosition() != 0 && layer_.IsVisible()) {
    Dll::Result centred = Dll::Result::Success();
    Dll::ThrowIfFailed(GetMapViewer().SetCenter(centred, MarshalUnivCoord{CoordKind::Wgs84, latitude, longitude, height}));
  }
  GetController().RequestRedraw();
}

void GpsLayerManager::SetColor(RgbaColour colour) {
  // Changes a copy of the whole style, so every field but the colour goes back as it was.
  LayerStyle style = layer_.GetStyle();
  style.colour = colour;
  layer_.SetStyle(style);
}

TMarshalRect<float> GpsLayerManager::GetMarkerScreenRect() {
  const TMarshalRect<float> none = TMarshalRect<float>::Empty();
  if (!layer_.IsVisible()) return none;
  const boost::shared_ptr<SimplePointShape> marker = GetLayersDrawingManager().GetQuadTree().FindShapeById(MarkerId());
  if (!marker) return none;
  return marker->GetMarkerRect();
}

}  // namespace Cartavel
