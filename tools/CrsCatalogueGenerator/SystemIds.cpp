#include "SystemIds.h"

namespace CatalogueIds {
namespace {

struct WellKnown {
  const char* epsgCode;  // geographic 2D system
  const char* key;       // the part after "CSG_" / "CSE_"
  WellKnownNames names;
};

// The keys the map files, the converter and the favourites use. ITRF2005 and NAD83(NSRS2007) are
// known to the program as one end each (earth-centred and geodetic); both ends are written so that
// the usual geodetic/earth-centred pairing holds for them as for every other system.
const WellKnown kWellKnown[] = {
    {"4326", "WGS_84", {"WGS 84", "WGS 84"}},
    {"8998", "ITRF2005", {"ITRF2005", "ITRF2005"}},
    {"4759", "NAD83_NSRS2007", {"NAD83(NSRS2007)", "NAD83(NSRS2007) (earth-centred)"}},
};

const WellKnown* findWellKnown(const std::string& epsgCode) {
  for (const WellKnown& known : kWellKnown) {
    if (epsgCode == known.epsgCode) return &known;
  }
  return nullptr;
}

std::string keyOf(const std::string& epsgCode) {
  const WellKnown* known = findWellKnown(epsgCode);
  return known != nullptr ? std::string(known->key) : "EPSG_" + epsgCode;
}

}  // namespace

std::string geodetic(const std::string& epsgCode) { return "CSG_" + keyOf(epsgCode); }
std::string earthCentred(const std::string& epsgCode) { return "CSE_" + keyOf(epsgCode); }
std::string projected(const std::string& epsgCode) { return "CSP_EPSG_" + epsgCode; }
std::string projectedInMetres(const std::string& epsgCode) { return "CSP_EPSG_" + epsgCode + "_METRE"; }
std::string vertical(const std::string& epsgCode) { return "CSV_EPSG_" + epsgCode; }
std::string projection(const std::string& epsgCode) { return "PRJ_EPSG_" + epsgCode; }
std::string shift(const std::string& epsgCode) { return "TRF_EPSG_" + epsgCode; }
std::string unitChange(const std::string& epsgUnitCode) { return "UOM_EPSG_" + epsgUnitCode; }
std::string ellipsoid(const std::string& epsgCode) { return "ELL_EPSG_" + epsgCode; }
std::string meridian(const std::string& epsgCode) { return "PM_EPSG_" + epsgCode; }
std::string area(const std::string& epsgCode) { return "AREA_EPSG_" + epsgCode; }

std::optional<WellKnownNames> wellKnownNames(const std::string& epsgCode) {
  const WellKnown* known = findWellKnown(epsgCode);
  if (known == nullptr) return std::nullopt;
  return known->names;
}

}  // namespace CatalogueIds
