// The factory's face of the mapped-file cache.
#include "PelmorLib/PelmorFactory.h"
#include "grids/MapFileList.h"

namespace SpacialReferencing {

void PelmorFactory::ClearMapFileList() { MapFileList::instance().clear(); }

}  // namespace SpacialReferencing
