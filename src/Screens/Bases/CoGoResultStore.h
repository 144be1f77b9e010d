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

// The corner points as by StoreResultPoints, then a parcel through them, named and measured as
// given. A refused corner stores no corner and no parcel; a refused parcel leaves the corners
// stored. False when the parcel was not stored.
bool StoreResultParcel(const std::vector<CoordPoint>& corners, const GUID& layerId, const std::wstring& name,
                       double length, double area);

}  // namespace CoGoScreens
