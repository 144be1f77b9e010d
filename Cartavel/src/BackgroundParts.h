#pragma once
// The background tile parts of a core: the tile storage manager, the pyramid layer and the image
// cache with its loader.

#include "ImageCacheManager.h"
#include "ImageStorageManager.h"
#include "MapBackgroundQuadRoot.h"
