#pragma once
// The parts of the map commands' environment that belong to neither the map controller nor the
// screen models: the survey engine ("Survey Again"), the map look-ups (the point's map, its
// coordinates and properties) and the device manager's audio ("Listen Audio"); and what the
// "Polygon/Polyline" screen's apply asks of the polyline or parcel action that collects the
// vertices: to write its edited settings into its shape.

#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace AppStartup {

// Installs them for as long as the returned module lives, touching no other part of the
// commands' environment; at its end each part it installed is removed again.
KP4AppRegistry::ModulePtr CreateProgramMapCommandPorts();

}  // namespace AppStartup
