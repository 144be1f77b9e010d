#pragma once
// The receiver's position on the map, coloured by the quality of its solution.

#include <optional>

#include "Cartavel/ValueTypes.h"

namespace Cartavel {
class IGpsLayerManager;
}

namespace MapControl {

// Latitude and longitude in degrees (WGS-84) and height; NaN each when unknown. Solution type 0
// when unknown.
struct ReceiverPositionRecord {
  double latitude;
  double longitude;
  double height;
  int solutionType;
};

ReceiverPositionRecord UnknownReceiverPosition();

// Orange for solution types 1 and 3, green for 4, yellow for any other; all at opacity 128.
Cartavel::RgbaColour ReceiverMarkerColour(int solutionType);

// What the marker shows: nothing in the CoGo preview, with the marker switched off
// ("Stng/Maps/Draw/IsShowGpsPos") or without a last solution holding a position.
ReceiverPositionRecord ReceiverPositionForMap(bool inCoGoPreview, bool showReceiverPosition,
                                              const std::optional<ReceiverPositionRecord>& lastSolution);

// Places (or, for an unknown position, removes) the marker and colours it. A renderer failure
// raises std::domain_error and leaves the colour as it was.
void UpdateReceiverPositionMarker(Cartavel::IGpsLayerManager& layer, const ReceiverPositionRecord& position);

}  // namespace MapControl
