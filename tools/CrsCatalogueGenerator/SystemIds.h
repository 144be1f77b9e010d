#pragma once

#include <optional>
#include <string>

// The catalogue's ids for what it takes from the EPSG dataset. Most objects are named after their
// EPSG code ("CSG_EPSG_4230"); the systems the rest of the program knows by a fixed key carry that
// key instead and are never also written under their code.
namespace CatalogueIds {

std::string geodetic(const std::string& epsgCode);      // CSG_...
std::string earthCentred(const std::string& epsgCode);  // CSE_..., the geodetic system's twin
std::string projected(const std::string& epsgCode);     // CSP_EPSG_<code>
// The metre grid under a projected system whose axes are in another unit.
std::string projectedInMetres(const std::string& epsgCode);
std::string vertical(const std::string& epsgCode);    // CSV_EPSG_<code>
std::string projection(const std::string& epsgCode);  // PRJ_EPSG_<conversion>
std::string shift(const std::string& epsgCode);       // TRF_EPSG_<operation>, shifts and geoids
std::string unitChange(const std::string& epsgUnitCode);  // UOM_EPSG_<unit>
std::string ellipsoid(const std::string& epsgCode);
std::string meridian(const std::string& epsgCode);
std::string area(const std::string& epsgCode);

// The names of a well-known system and of its earth-centred twin, when the code is one.
struct WellKnownNames {
  const char* geodetic;
  const char* earthCentred;
};
std::optional<WellKnownNames> wellKnownNames(const std::string& epsgCode);

}  // namespace CatalogueIds
