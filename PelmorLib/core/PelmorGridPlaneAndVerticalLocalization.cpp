/*
 * Moves plane coordinates between two grids by a turn, a scale and a shift, and corrects the
 * height with an offset and a tilted plane. The constructor turns the angles, in radians, into
 * sines, cosines and slopes, which forward and inverse share. Both pass the point through accepts
 * first: a refused point comes back unchanged, while a result that is not finite comes back as
 * NaN.
 */
#include "PelmorLib/PelmorGridPlaneAndVerticalLocalization.h"

#include <cmath>

#include "core/Nan.h"

namespace SpacialReferencing {
namespace {

constexpr double kMinScale = 0.5;
constexpr double kMaxScale = 1.5;

}  // namespace

PelmorGridPlaneAndVerticalLocalization::PelmorGridPlaneAndVerticalLocalization(
    double northingOffset, double eastingOffset, double rotationAngle, double scaleDifference,
    double verticalOffset, double inclinationNorthing, double inclinationEasting, double evaluationNorthing,
    double evaluationEasting)
    : northingOffset_(northingOffset),
      eastingOffset_(eastingOffset),
      rotationAngle_(rotationAngle),
      scaleDifference_(scaleDifference),
      verticalOffset_(verticalOffset),
      inclinationNorthing_(inclinationNorthing),
      inclinationEasting_(inclinationEasting),
      evaluationNorthing_(evaluationNorthing),
      evaluationEasting_(evaluationEasting),
      cosRotation_(std::cos(rotationAngle)),
      sinRotation_(std::sin(rotationAngle)),
      slopeNorthing_(std::tan(inclinationNorthing)),
      slopeEasting_(std::tan(inclinationEasting)),
      scale_(1.0 + scaleDifference) {}

bool PelmorGridPlaneAndVerticalLocalization::accepts(double x1, double x2, double x3) const {
  if (std::isnan(x1) || std::isnan(x2) || std::isnan(x3)) return false;
  return scale_ > kMinScale && scale_ < kMaxScale;
}

bool PelmorGridPlaneAndVerticalLocalization::forward(double n, double e, double h, double& y1, double& y2,
                                                     double& y3) const {
  copyPoint(n, e, h, y1, y2, y3);
  if (!accepts(n, e, h)) return false;
  // With a quarter turn, scale 1 and no shift, n = 100 and e = 0 become n2 = 0 and e2 = 100.
  const double n2 = scale_ * (n * cosRotation_ - e * sinRotation_) + northingOffset_;
  const double e2 = scale_ * (n * sinRotation_ + e * cosRotation_) + eastingOffset_;
  // The tilt is measured from the evaluation point in source coordinates, where it adds nothing.
  const double h2 = h + verticalOffset_ + (n - evaluationNorthing_) * slopeNorthing_ +
                    (e - evaluationEasting_) * slopeEasting_;
  if (!finite2(n2, e2) || !std::isfinite(h2)) {
    setNaN(y1, y2, y3);
    return false;
  }
  copyPoint(n2, e2, h2, y1, y2, y3);
  return true;
}

bool PelmorGridPlaneAndVerticalLocalization::inverse(double n, double e, double h, double& y1, double& y2,
                                                     double& y3) const {
  copyPoint(n, e, h, y1, y2, y3);
  if (!accepts(n, e, h)) return false;
  const double dn = n - northingOffset_;
  const double de = e - eastingOffset_;
  const double n1 = (dn * cosRotation_ + de * sinRotation_) / scale_;
  const double e1 = (de * cosRotation_ - dn * sinRotation_) / scale_;
  // n1 and e1 must be known first, because forward tilted with source coordinates.
  const double h1 = h - verticalOffset_ - (n1 - evaluationNorthing_) * slopeNorthing_ -
                    (e1 - evaluationEasting_) * slopeEasting_;
  if (!finite2(n1, e1) || !std::isfinite(h1)) {
    setNaN(y1, y2, y3);
    return false;
  }
  copyPoint(n1, e1, h1, y1, y2, y3);
  return true;
}

PelmorGridPlaneAndVerticalLocalization* PelmorGridPlaneAndVerticalLocalization::clone() const {
  return new PelmorGridPlaneAndVerticalLocalization(*this);
}

PelmorGridPlaneAndVerticalLocalization* PelmorGridPlaneAndVerticalLocalization::create() const {
  return new PelmorGridPlaneAndVerticalLocalization(0, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace SpacialReferencing
