#pragma once
// WGS 84 geodetic onto WGS 84 earth-centred X, Y, Z: the one fixed script every part of the
// program that needs earth-centred coordinates builds its system from.

#include "Coordinates/Systems/CoordinateSystem.h"

namespace CS {

// Kept byte for byte, the runs of spaces between the elements included: peers store and compare it.
const wchar_t* Wgs84EcefScript();

// The identifier of the WGS-84 earth-centred system in every map:
// EC3184F1-BC7F-054B-8E7D-D54C54A07AED.
extern const GUID Wgs84EcefSystemId;

// The earth-centred system under the caller's id and the name "WGS84 ECEF".
CoordinateSystem MakeWgs84EcefSystem(const GUID& id);

}  // namespace CS
