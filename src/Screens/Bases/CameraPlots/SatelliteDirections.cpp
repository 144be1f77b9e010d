/*
 * Turns a satellite list into direction vectors, replacing the kept ones only when the whole list
 * is accepted.
 */
#include "Screens/Bases/CameraPlots/SatelliteDirections.h"

#include "Screens/Bases/CameraPlots/CameraPlotMath.h"

namespace CameraPlots {

bool SatelliteDirections::Refresh() {
  std::vector<SatellitePlace> satellites;
  if (!ReadSatellites(satellites)) return false;
  return Take(satellites);
}

bool SatelliteDirections::Take(const std::vector<SatellitePlace>& satellites) {
  // Unknown places count towards this limit too, and the test stands before the clear so that a
  // refusal keeps the old directions.
  if (satellites.size() > static_cast<std::size_t>(kMaxSatellites)) return false;
  directions_.clear();
  for (const SatellitePlace& satellite : satellites)
    if (IsKnownSatellite(satellite.elevation, satellite.azimuth))
      directions_.push_back(SatelliteDirection(satellite.elevation, satellite.azimuth));
  return true;
}

}  // namespace CameraPlots
