#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Fits one plane grid onto another: a similarity of northing and easting,
//   N' = k (N cos t - E sin t) + tN,  E' = k (N sin t + E cos t) + tE,  k = 1 + s,
// and a height corrected by a constant and an inclined plane through the evaluation point:
//   h' = h + dh + (N - N0) tan(aN) + (E - E0) tan(aE).
// Every coordinate is required: a NaN in any input, the height included, fails the call with the
// inputs in the outputs, as does a scale factor k outside the open interval (0.5, 1.5).
class PELMORLIB_API PelmorGridPlaneAndVerticalLocalization : public PelmorBase {
 public:
  PelmorGridPlaneAndVerticalLocalization(double northingOffset, double eastingOffset, double rotationAngle,
                                         double scaleDifference, double verticalOffset,
                                         double inclinationNorthing, double inclinationEasting,
                                         double evaluationNorthing, double evaluationEasting);
  PelmorGridPlaneAndVerticalLocalization(const PelmorGridPlaneAndVerticalLocalization& other) = default;

  bool forward(double n, double e, double h, double& y1, double& y2, double& y3) const override;
  bool inverse(double n, double e, double h, double& y1, double& y2, double& y3) const override;
  PelmorGridPlaneAndVerticalLocalization* clone() const override;
  PelmorGridPlaneAndVerticalLocalization* create() const override;

 private:
  bool accepts(double x1, double x2, double x3) const;

  [[maybe_unused]] double northingOffset_, eastingOffset_, rotationAngle_, scaleDifference_, verticalOffset_,
      inclinationNorthing_, inclinationEasting_, evaluationNorthing_, evaluationEasting_;
  double cosRotation_, sinRotation_, slopeNorthing_, slopeEasting_, scale_;
};

}  // namespace SpacialReferencing
