/*
 * Stores the defining parameters that projection classes inherit, with or without a scale factor.
 */
#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Values are kept as given, with no range check. This runs before a derived constructor's body,
// which can therefore compute its constants from phi0_, a_ and f_.
PelmorNaturalOrigin::PelmorNaturalOrigin(double latitudeOfOrigin, double longitudeOfOrigin,
                                         double scaleFactor, double falseEasting, double falseNorthing,
                                         double semiMajorAxis, double flattening, double primeMeridian)
    : phi0_(latitudeOfOrigin),
      lambda0_(longitudeOfOrigin),
      k0_(scaleFactor),
      fe_(falseEasting),
      fn_(falseNorthing),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {}

// Takes seven numbers, not eight: without a scale factor the false easting is the third argument.
PelmorUnscaledOrigin::PelmorUnscaledOrigin(double latitudeOfOrigin, double longitudeOfOrigin,
                                           double falseEasting, double falseNorthing, double semiMajorAxis,
                                           double flattening, double primeMeridian)
    : phi0_(latitudeOfOrigin),
      lambda0_(longitudeOfOrigin),
      fe_(falseEasting),
      fn_(falseNorthing),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {}

}  // namespace SpacialReferencing
