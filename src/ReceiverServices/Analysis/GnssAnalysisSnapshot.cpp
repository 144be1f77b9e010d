/*
 * Creates ids 1 to 6 up front, each with default series.
 */
#include "ReceiverServices/Analysis/GnssAnalysisSnapshot.h"

namespace WQRM {

GnssAnalysisSnapshot::GnssAnalysisSnapshot() {
  for (int id = 1; id <= 6; ++id) signals[id] = BandSeries{};
}

}  // namespace WQRM
