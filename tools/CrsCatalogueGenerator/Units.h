#pragma once

#include <string>

// EPSG values to the catalogue's units: angles in radians, lengths in metres, scales as ratios.
// `factor` is the unit's conversion factor to its SI unit as EPSG lists it (unused for the units
// handled exactly: degrees, arc-seconds, grads and the sexagesimal forms).
// False for a unit without a usable factor.
bool toCatalogueUnit(const std::string& uomCode, double factor, bool hasFactor, double value,
                     double& converted);

// DDD.MMSSsss to decimal degrees.
double sexagesimalDmsToDegrees(double value);
