#pragma once

#include <string>

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// One zone of the US State Plane Coordinate System of 1983, named by its four-character
// abbreviation ("AL_E") or four-digit code ("0101"), matched exactly. The zone gives the method
// (transverse Mercator, Lambert conformal conic with two standard parallels, or the Hotine
// oblique Mercator of Alaska zone 1) and its constants; the ellipsoid is the script's.
// forward: (latitude, longitude, h) -> (northing, easting, h) in metres; inverse the reverse.
//
// A NaN first or second input fails with the inputs in the outputs; an unknown zone (also the
// empty zone of create()) fails with NaN, NaN and the input height. The zone is looked up on
// every call, in place; nothing allocates. The prime meridian is kept and never applied.
class PELMORLIB_API PelmorStdSpc83 : public PelmorBase {
 public:
  PelmorStdSpc83(const char* zoneId, double semiMajorAxis, double flattening, double primeMeridian);
  PelmorStdSpc83(const PelmorStdSpc83& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorStdSpc83* clone() const override;
  PelmorStdSpc83* create() const override;

 private:
  std::string zoneId_;
  [[maybe_unused]] double a_, f_, primeMeridian_;
};

}  // namespace SpacialReferencing
