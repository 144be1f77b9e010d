#pragma once
// Curves and special points taken from foreign shapefiles into the current task. Each vertex's
// grid position is offered to the state's MoveOrigin at level 4 first, so an empty task moves its
// origin to the import; the vertices then become local points.

#include <string>

#include "Guidance/Hydro/Conversion.h"
#include "Guidance/Hydro/GuidanceState.h"

namespace HydroGuidance {

// Shape `index` of a polyline file as a new curve of `kind` (3 track, 4 communication line,
// 5 border); its "NAME", or "Unnamed n" with n the curves of that kind already there.
bool ImportCurveFromShapefile(GuidanceState& state, const IConversion& grid, const std::string& base, int index,
                              int kind);
// Every point of a point file, in order, as one curve named after the file (without its folders,
// extension kept); points closer than the minimum path spacing to the last kept one are dropped,
// and fewer than two left refuse the import.
bool ImportCurveFromPointFile(GuidanceState& state, const IConversion& grid, const std::string& path, int kind);
// Shape `index` of a point file as a new special point ("Unnamed n" without a name).
bool ImportSpecialPointFromShapefile(GuidanceState& state, const IConversion& grid, const std::string& base, int index);

}  // namespace HydroGuidance
