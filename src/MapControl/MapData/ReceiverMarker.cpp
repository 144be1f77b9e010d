/*
 * Picks the position the map should mark and passes it to the renderer with a colour for its
 * solution type. An unknown position travels the same path as NaN coordinates with type 0, so
 * callers need no separate call to take the marker away.
 */
#include "MapControl/MapData/ReceiverMarker.h"

#include <limits>

#include "Cartavel/ILayerManagers.h"
#include "Utils/Library/DllResult.h"

namespace MapControl {

ReceiverPositionRecord UnknownReceiverPosition() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return ReceiverPositionRecord{nan, nan, nan, 0};
}

Cartavel::RgbaColour ReceiverMarkerColour(int solutionType) {
  switch (solutionType) {
    case 1:
    case 3:
      return Cartavel::RgbaColour{245, 145, 32, 128};
    case 4:
      return Cartavel::RgbaColour{55, 179, 74, 128};
    default:
      return Cartavel::RgbaColour{251, 237, 33, 128};
  }
}

ReceiverPositionRecord ReceiverPositionForMap(bool inCoGoPreview, bool showReceiverPosition,
                                              const std::optional<ReceiverPositionRecord>& lastSolution) {
  // The empty optional is ruled out here, before the dereference below. The result then has type
  // 0, which gets the default yellow.
  if (inCoGoPreview || !showReceiverPosition || !lastSolution) return UnknownReceiverPosition();
  return *lastSolution;
}

void UpdateReceiverPositionMarker(Cartavel::IGpsLayerManager& layer, const ReceiverPositionRecord& position) {
  Dll::ThrowIfFailed(layer.UpdatePosition(position.latitude, position.longitude, position.height));
  layer.SetColor(ReceiverMarkerColour(position.solutionType));
}

}  // namespace MapControl
