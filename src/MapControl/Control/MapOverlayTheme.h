#pragma once
// The overlay's three text styles copied from the theme's map-control style group.

#include "MapControl/Control/MapOverlayDrawing.h"
#include "StyleAccessors.h"

namespace MapControl {

// "CoordInfo/", "ScaleInfo/" and "NameInfo/" of the group; a property the theme left unset
// raises the styles library's exception.
OverlayStyles OverlayStylesFromTheme(const StylesGen::IMapControl& style);

}  // namespace MapControl
