#pragma once
// `yq-tool hydro follow --scenario FILE --cs NAME --track "x1,y1;x2,y2;..." [--catalogue FILE]`:
// runs the board simulator's scenario in this process (manual clock, one epoch after another,
// over a pseudo-terminal), the program's receiver model and the hydro listeners on it, and the
// hydro engine following the track, given in the grid of the system NAME (north, east), which
// the coordinate-system catalogue makes from WGS 84 (the GeoData folder's catalogue unless
// --catalogue names one). Prints one line per epoch, tab-separated: grid north and east of the
// vessel (origin added), signed offset (positive: the track lies to the right), distance to the
// target point, side (the engine's targetSide), speed. Exit 0 done, 1 failed, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kHydroUsage;

int RunHydroGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
