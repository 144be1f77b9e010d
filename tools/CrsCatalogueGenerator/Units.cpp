/*
 * Converts EPSG values to radians for the angle codes handled by name, and otherwise by the unit's
 * own factor.
 */
#include "Units.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double sexagesimalDmsToDegrees(double value) {
  const double magnitude = std::fabs(value);
  // Work on the digits: 46.570866 is 46 degrees, 57 minutes, 8.66 seconds.
  const double scaled = std::round(magnitude * 1e10);
  // For 46.570866, scaled is 465708660000: degrees 46, rest 5708660000, minutes 57, seconds 8.66.
  // Rounding first keeps binary error from dropping a whole minute in floor.
  const double degrees = std::floor(scaled / 1e10);
  const double rest = scaled - degrees * 1e10;  // MMSSsss... as 10 digits
  const double minutes = std::floor(rest / 1e8);
  const double seconds = (rest - minutes * 1e8) / 1e6;  // SS.ssss
  const double result = degrees + minutes / 60.0 + seconds / 3600.0;
  return value < 0 ? -result : result;
}

bool toCatalogueUnit(const std::string& uomCode, double factor, bool hasFactor, double value,
                     double& converted) {
  if (uomCode == "9102" || uomCode == "9122") {
    converted = value * kPi / 180.0;
    return true;
  }
  if (uomCode == "9104") {
    // 648000 is 180 times 3600, the arc-seconds in a half circle.
    converted = value * kPi / 648000.0;
    return true;
  }
  if (uomCode == "9105") {
    converted = value * kPi / 200.0;
    return true;
  }
  if (uomCode == "9110") {
    converted = sexagesimalDmsToDegrees(value) * kPi / 180.0;
    return true;
  }
  // On false, `converted` is left untouched.
  if (!hasFactor || factor == 0.0) return false;
  converted = value * factor;
  return true;
}
