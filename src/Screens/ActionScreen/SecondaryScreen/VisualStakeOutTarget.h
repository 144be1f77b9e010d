#pragma once
// The stake-out target of the visual view in earth-centred X, Y, Z: only a valid WGS-84
// geographic point is converted (latitude and longitude in degrees, height in metres), through
// the map's converter for the fixed WGS-84 system id. False, with nothing set, in every other case.

#include "Coordinates/CoordPoint.h"

namespace ActionScreen {

bool StakeOutTargetEcef(const CoordPoint& target, double& x, double& y, double& z);
// The current survey's target when it is a point stake-out with a target.
bool CurrentStakeOutTargetEcef(double& x, double& y, double& z);

}  // namespace ActionScreen
