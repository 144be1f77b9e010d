#pragma once
// The two cursor markers, unit size and pointing along +x: an arrow (a square pyramid) and a
// blade (a flat triangle). The build writes them as "arrow.yq3d" and "blade.yq3d".
#include "Surface/SurfaceModel.h"

SurfaceModel MakeArrowModel();
SurfaceModel MakeBladeModel();
