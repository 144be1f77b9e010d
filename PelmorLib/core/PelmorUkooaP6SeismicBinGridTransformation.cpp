/*
 * Converts between seismic bin numbers (i, j) and map easting and northing by a rotation, a
 * scaling and a shift. The constructor works out two sets of linear coefficients, one for each
 * direction, and forward and inverse each evaluate their own set. Both sets must come from the
 * same arguments, or a round trip would not return to its start.
 */
#include "PelmorLib/PelmorUkooaP6SeismicBinGridTransformation.h"

#include <cmath>

#include "core/Nan.h"

namespace SpacialReferencing {

PelmorUkooaP6SeismicBinGridTransformation::PelmorUkooaP6SeismicBinGridTransformation(
    double originI, double originJ, double originEasting, double originNorthing, double scaleFactor,
    double binWidthI, double binWidthJ, double bearingJ, double incrementI, double incrementJ)
    : originI_(originI),
      originJ_(originJ),
      originEasting_(originEasting),
      originNorthing_(originNorthing),
      scaleFactor_(scaleFactor),
      binWidthI_(binWidthI),
      binWidthJ_(binWidthJ),
      bearingJ_(bearingJ),
      incrementI_(incrementI),
      incrementJ_(incrementJ) {
  const double c = std::cos(bearingJ);
  const double s = std::sin(bearingJ);
  cIE_ = c * incrementI / (scaleFactor * binWidthI);
  cIN_ = -s * incrementI / (scaleFactor * binWidthI);
  // The constants pin the origin: putting originEasting and originNorthing into the formula leaves
  // originI.
  iConstant_ = originI - cIE_ * originEasting - cIN_ * originNorthing;
  cJE_ = s * incrementJ / (scaleFactor * binWidthJ);
  cJN_ = c * incrementJ / (scaleFactor * binWidthJ);
  jConstant_ = originJ - cJE_ * originEasting - cJN_ * originNorthing;
  // These are the inverse factors, in which the increments are the divisors and so must not be
  // zero either; in the example above cEI_ is 25.
  cEI_ = c * scaleFactor * binWidthI / incrementI;
  cEJ_ = s * scaleFactor * binWidthJ / incrementJ;
  eConstant_ = originEasting - cEJ_ * originJ - cEI_ * originI;
  cNI_ = -s * scaleFactor * binWidthI / incrementI;
  cNJ_ = c * scaleFactor * binWidthJ / incrementJ;
  nConstant_ = originNorthing - cNJ_ * originJ - cNI_ * originI;
}

bool PelmorUkooaP6SeismicBinGridTransformation::forward(double j, double i, double h, double& northing,
                                                        double& easting, double& height) const {
  // The outputs hold NaN until a result is accepted, so a failed call leaves no stale position;
  // height is passed on even then.
  northing = kNaN;
  easting = kNaN;
  height = h;
  if (std::isnan(j) || std::isnan(i)) return false;
  const double e = cEJ_ * j + cEI_ * i + eConstant_;
  const double n = cNJ_ * j + cNI_ * i + nConstant_;
  // An overflow to infinity is no position; NaN coefficients (a grid of zeros) give NaN as
  // their result, and the caller sees NaN.
  if (std::isinf(n) || std::isinf(e)) return false;
  northing = n;
  easting = e;
  return true;
}

// The plane coordinates come in as northing, easting and the bins go out as j, i, matching
// forward's order.
bool PelmorUkooaP6SeismicBinGridTransformation::inverse(double northing, double easting, double h, double& j,
                                                        double& i, double& height) const {
  j = kNaN;
  i = kNaN;
  height = h;
  if (std::isnan(northing) || std::isnan(easting)) return false;
  const double binI = cIN_ * northing + cIE_ * easting + iConstant_;
  const double binJ = cJN_ * northing + cJE_ * easting + jConstant_;
  if (std::isinf(binJ) || std::isinf(binI)) return false;
  j = binJ;
  i = binI;
  return true;
}

PelmorUkooaP6SeismicBinGridTransformation* PelmorUkooaP6SeismicBinGridTransformation::clone() const {
  return new PelmorUkooaP6SeismicBinGridTransformation(*this);
}

PelmorUkooaP6SeismicBinGridTransformation* PelmorUkooaP6SeismicBinGridTransformation::create() const {
  return new PelmorUkooaP6SeismicBinGridTransformation(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace SpacialReferencing
