#pragma once
// Result points stored like surveyed points: in the target layer, named, coded and commented
// from the settings of the survey about to run (the ones "CoGo Result Setup" edits), in the layer's own
// coordinate system. A list of result points is stored all or nothing: when one point is refused
// the ones stored before it are deleted again, and the caller is told.

#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "Utils/Text/Guid.h"

namespace CoGoScreens {

// Points in the layer's system (after FromPlane). The ids of the stored points, in order; empty
// when nothing was stored (an empty list, no map, or a refusal rolled back).
std::vector<GUID> StoreResultPoints(const std::vector<CoordPoint>& points, const GUID& layerId);

// The corner points one by one, then a parcel through them, named and measured as given. A
// refused corner ends it without a parcel; the corners stored before it stay, as all of them do
// when the parcel is refused. False when the parcel was not stored.
bool StoreResultParcel(const std::vector<CoordPoint>& corners, const GUID& layerId, const std::wstring& name,
                       double length, double area);

}  // namespace CoGoScreens
