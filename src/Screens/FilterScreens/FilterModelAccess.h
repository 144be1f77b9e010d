#pragma once
// The filter model the lists and the filter screens share: the program's model storage, or one
// of this module's own where none is installed (tests, the gallery).

#include "ScreenModel/Map/ShapesFilterModel.h"

namespace FilterScreens {

SCREEN_MODEL::ShapesFilterModel& GetShapesFilterModel();

}  // namespace FilterScreens
