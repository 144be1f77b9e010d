#pragma once
// The result of one signal-level analysis, shared with the analysis screens: the epochs counted,
// the elevation mask, and per signal id (1-6) three series, one per band class.

#include <array>
#include <map>

#include "ReceiverServices/Analysis/LevelSeries.h"

namespace WQRM {

struct GnssAnalysisSnapshot {
  using BandSeries = std::array<LevelSeries, 3>;

  GnssAnalysisSnapshot();

  int epochCount = 0;
  int elevationMask = 0;
  std::map<int, BandSeries> signals;
};

}  // namespace WQRM
