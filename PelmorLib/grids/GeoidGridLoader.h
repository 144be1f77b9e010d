#pragma once

#include <memory>

#include "grids/GeoidGrid.h"

namespace SpacialReferencing::Grids {

// Header rules of the two geoid grid readers. They accept the same three formats ("GEOID100",
// "GEOID101", "WQGEO") but read the "WQGEO" header differently, so no one file suits both.
// Each returns null for a file that fails any test; every field and the node block are checked
// against the file size first.

// The grid geoid's reading: interpolation orders 1..3 ("WQGEO" order 0 loads but yields no
// value), "WQGEO" value types 0..6, bounds swapped by the signs of the steps.
std::shared_ptr<const GeoidGrid> loadGridGeoid(const GridFileHandle& file);

// The geographic 3D geoid's reading: methods 0..4, "WQGEO" value types 1..6, bounds in degrees
// or radians (angle unit 2 or 3), north and south as stored. longitudeWrap is set to +1 for a
// grid in 0..2pi, -1 for one in -2pi..0, else 0.
std::shared_ptr<const GeoidGrid> loadGeographic3dGeoid(const GridFileHandle& file, int& longitudeWrap);

}  // namespace SpacialReferencing::Grids
