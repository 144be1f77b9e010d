#include "PresentationQuadSizes.h"

#include "Controller.h"

namespace Cartavel {

float PresentationQuadSizes::QuadSize(MotionMode mode, int kind, std::size_t indexedCount) const {
  float motion = 1.0f;
  // Compared without sign: a negative threshold is a huge one, and never reached.
  if (indexedCount >= static_cast<std::uint32_t>(lodShiftThreshold)) {
    const int m = static_cast<int>(mode);
    if (m >= 0 && m <= 3) motion = movingModeQuadSizeMultiplier;
    else if (m == 4 || m == 5) motion = zoomingModeQuadSizeMultiplier;
  }
  const float additional = kind == PresentationKind::Additional ? additionalPresentationQuadSizeMultiplier : 1.0f;
  return desiredBasicPresentationQuadSizeAbs * additional * motion;
}

}  // namespace Cartavel
