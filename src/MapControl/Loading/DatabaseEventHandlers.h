#pragma once
// Keeping the renderer in step with the map database: each change event either updates the shapes
// it names or asks for a full reload of the map.

#include <atomic>
#include <functional>
#include <stdexcept>

#include "MapAccess/IDatabaseEvent.h"
#include "MapAccess/ShapeObject.h"
#include "MapControl/Loading/CoordSystemCache.h"
#include "MapControl/MapData/LayerVisibility.h"

namespace Cartavel {
class ILayersDrawingManager;
}

namespace MapControl {

// What a handler works on: the renderer core's drawing manager and the rules of the layers.
struct MapEventTarget {
  Cartavel::ILayersDrawingManager* manager = nullptr;
  IsUnreferencedLayer unreferenced;
  CoordSystemFactory coordSystems = ReadCurrentMapCoordSystem;
};

// True: the renderer now matches the database.
using DatabaseEventHandler =
    std::function<bool(const _MapAnticorruptionLayer_::IDatabaseEvent& event, const MapEventTarget& target)>;

// The handler of the event's kind, object type and parent type; empty when none applies.
DatabaseEventHandler SelectDatabaseEventHandler(const _MapAnticorruptionLayer_::IDatabaseEvent& event);

struct MapEventGate {
  bool guiActive = true;
  bool trackingDisabled = false;  // the debug switch that turns every event into a reload
  std::atomic<int>* reload = nullptr;  // the map model's reload flag
};

// A point without a usable coordinate, added or changed: "Invalid coordinate". Nothing of the map
// changed, and a reload would leave the point out just the same.
class InvalidCoordinateError : public std::runtime_error {
 public:
  InvalidCoordinateError() : std::runtime_error("Invalid coordinate") {}
};

// Applies one event on the GUI thread. Ignored while the GUI is inactive or a reload is pending.
// No handler, or a handler that answers false, sets the reload flag; a handler's exception goes on
// to the caller and sets no reload.
void HandleDatabaseEvent(const _MapAnticorruptionLayer_::IDatabaseEvent& event, const MapEventGate& gate,
                         const MapEventTarget& target);

// Shared by the handlers: a point's record placed again ("Invalid coordinate" when it can no
// longer be placed), a line's texts (a polyline closed into
// a polygon is replaced by the polygon).
bool UpdatePoint(const _MapAnticorruptionLayer_::ShapeObject& point, const MapEventTarget& target);
bool UpdatePolyShape(const boost::uuids::uuid& id, const MapEventTarget& target);

}  // namespace MapControl
