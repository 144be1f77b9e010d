#pragma once
// The map loader reports from its own thread; the map screen handles the outcome on the GUI
// thread. This sink carries each outcome across through the kit's command queue.

#include "MapControl/Loading/MapControlDatabaseAdapter.h"

namespace MapControl {

// A sink that posts a copy of each outcome to the kit queue; `handler` runs when the GUI loop
// executes the queue, on the GUI thread, once per outcome and in posting order.
MapLoadOutcomeSink MakeKitQueueOutcomeSink(MapLoadOutcomeSink handler);

}  // namespace MapControl
