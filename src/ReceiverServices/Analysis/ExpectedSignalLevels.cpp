/*
 * Reads the expected level from the reference table at the elevation cut to whole degrees: 27.9 is
 * looked up as 27.
 */
#include "ReceiverServices/Analysis/ExpectedSignalLevels.h"

#include <cmath>

namespace WQRM {

double ExpectedSignalLevels::Lookup(int band, int system, double elevationDeg) const {
  if (!std::isfinite(elevationDeg)) return 0.0;
  return table_.GetReferenceSnr(band, system, static_cast<int>(elevationDeg));
}

}  // namespace WQRM
