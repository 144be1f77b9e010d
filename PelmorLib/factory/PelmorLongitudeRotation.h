#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// A change of prime meridian on geodetic coordinates: forward adds the offset (radians) to the
// longitude and brings it back into -pi..pi; latitude and height pass unchanged. The script
// writer emits it inside geoid blocks between systems on different prime meridians, so that the
// geoid is looked up at the right longitude. A NaN or infinite latitude or longitude fails with
// the inputs copied.
class PelmorLongitudeRotation : public PelmorBase {
 public:
  explicit PelmorLongitudeRotation(double longitudeOffset) : longitudeOffset_(longitudeOffset) {}
  PelmorLongitudeRotation(const PelmorLongitudeRotation& other) = default;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorLongitudeRotation* clone() const override;
  PelmorLongitudeRotation* create() const override;

  double longitudeOffset() const { return longitudeOffset_; }

 private:
  bool rotate(double offset, double x1, double x2, double x3, double& y1, double& y2, double& y3) const;

  double longitudeOffset_;
};

}  // namespace SpacialReferencing
