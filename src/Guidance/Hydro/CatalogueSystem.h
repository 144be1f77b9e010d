#pragma once
// A projected system made from the coordinate-system catalogue, WGS 84 to that system through
// the transformation the catalogue selects. The program takes the survey layer's system from the
// favourites; tools and tests that run the engine without them take it from here.

#include <string>

class CoordinateSystem;

namespace HydroGuidance {

// `system` is the catalogue's id ("CSP_EPSG_32633") or its English name ("WGS 84 / UTM zone
// 33N"). False with the reason in `error` when the catalogue is missing, the system is unknown or
// not projected, or no transformation could be built; `out` is then unchanged.
bool MakeCatalogueSystem(const std::string& cataloguePath, const std::string& system, CoordinateSystem& out,
                         std::string& error);

}  // namespace HydroGuidance
