#pragma once

#include <cstddef>

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// The construction parameters of the projections defined by their natural origin: latitude,
// longitude, scale factor, false easting and false northing of the origin, then the ellipsoid
// (semi-major axis, flattening, prime meridian). A class keeps them as they were given.
class PelmorNaturalOrigin : public PelmorBase {
 public:
  static constexpr std::size_t kParameterCount = 8;

 protected:
  PelmorNaturalOrigin(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                      double falseEasting, double falseNorthing, double semiMajorAxis, double flattening,
                      double primeMeridian);
  PelmorNaturalOrigin(const PelmorNaturalOrigin& other) = default;

  [[maybe_unused]] double phi0_, lambda0_, k0_, fe_, fn_, a_, f_, primeMeridian_;
};

// The same without a scale factor, for the projections that have none.
class PelmorUnscaledOrigin : public PelmorBase {
 public:
  static constexpr std::size_t kParameterCount = 7;

 protected:
  PelmorUnscaledOrigin(double latitudeOfOrigin, double longitudeOfOrigin, double falseEasting,
                       double falseNorthing, double semiMajorAxis, double flattening, double primeMeridian);
  PelmorUnscaledOrigin(const PelmorUnscaledOrigin& other) = default;

  [[maybe_unused]] double phi0_, lambda0_, fe_, fn_, a_, f_, primeMeridian_;
};

}  // namespace SpacialReferencing
