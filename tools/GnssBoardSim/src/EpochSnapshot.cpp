/*
 * Counts satellites by scanning the list on each call, so the results follow changes to the used
 * flags at once.
 */
#include "EpochSnapshot.h"

namespace GnssSim {

int EpochSnapshot::UsedCount() const {
  int count = 0;
  for (const SatelliteState& s : satellites) count += s.used ? 1 : 0;
  return count;
}

int EpochSnapshot::CountOf(SatelliteSystem system, bool usedOnly) const {
  int count = 0;
  for (const SatelliteState& s : satellites)
    if (s.system == system && (!usedOnly || s.used)) ++count;
  return count;
}

}  // namespace GnssSim
