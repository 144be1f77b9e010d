#pragma once

#include <string>

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// One zone of the US State Plane Coordinate System of 1927 on the Clarke 1866 ellipsoid, named by
// its four-character abbreviation ("AL_E", "WY E") or four-digit code ("0101"), matched exactly.
// The historical plane-coordinate formulas are used: power series in the longitude difference
// and the meridian distance, computed in seconds of arc and US survey feet, with the zone's
// tabulated constants (transverse Mercator, Lambert, and the fixed Alaska forms). The script's
// ellipsoid is kept and not used. forward: (latitude, longitude, h) -> (northing, easting, h) in
// metres; inverse the reverse.
//
// A NaN first or second input fails with the inputs in the outputs; an unknown zone (also the
// empty zone of create()) fails with NaN, NaN and the input height. The zone is looked up on
// every call, in place; nothing allocates.
class PELMORLIB_API PelmorStdSpc27 : public PelmorBase {
 public:
  PelmorStdSpc27(const char* zoneId, double semiMajorAxis, double flattening, double primeMeridian);
  PelmorStdSpc27(const PelmorStdSpc27& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorStdSpc27* clone() const override;
  PelmorStdSpc27* create() const override;

 private:
  std::string zoneId_;
  [[maybe_unused]] double a_, f_, primeMeridian_;
};

}  // namespace SpacialReferencing
