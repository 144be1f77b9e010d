#pragma once
// Result points stored like surveyed points: in the target layer, named, coded and commented
// from the settings of the survey about to run (the ones "CoGo Result Setup" edits), in the layer's own
// coordinate system. A list is stored all or nothing: when one point is refused the ones stored
// before it are deleted again, and the caller is told.

#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "Utils/Text/Guid.h"

namespace CoGoScreens {

// Points in the layer's system (after FromPlane). The ids of the stored points, in order; empty
// when nothing was stored (an empty list, no map, or a refusal rolled back).
std::vector<GUID> StoreResultPoints(const std::vector<CoordPoint>& points, const GUID& layerId);

// The corner points as by StoreResultPoints and a parcel through them, named and measured as
// given, in one step: when the parcel is refused the corners are deleted again. False when
// nothing was stored.
bool StoreResultParcel(const std::vector<CoordPoint>& corners, const GUID& layerId, const std::wstring& name,
                       double length, double area);

}  // namespace CoGoScreens
