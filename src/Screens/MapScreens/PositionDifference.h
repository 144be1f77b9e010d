#pragma once
// Target minus actual of a point shown on the edit point screen, and a point placed at an offset
// from another (the relative point screen), in the display system: plain
// coordinate differences for earth-centred, grid and local systems; for geodetic systems (angles
// in radians) north and east on the WGS-84 ellipsoid at the mean latitude (meridian radius for
// north, prime-vertical radius for east) and the height difference.

#include <array>

namespace MapScreenStuff {

using Triple = std::array<double, 3>;

// type: 1 earth-centred, 2 geodetic, 3 grid, 4 local; any other type gives three zeros.
Triple PositionDifference(int type, const Triple& target, const Triple& actual);
// The reverse: the position `offsets` (north, east, up in metres) away from `reference`, so that
// PositionDifference(type, result, reference) gives the offsets back.
Triple AddPlaneOffsets(int type, const Triple& reference, const Triple& offsets);

}  // namespace MapScreenStuff
