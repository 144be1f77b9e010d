#pragma once
// The world directions of the satellites both camera plots mark: refilled from the receiver's
// last list unless that list is missing or longer than the plots hold, in which case the
// directions of the previous update stay. Satellites without a known place are left out.

#include <vector>

#include "Coordinates/YVector.h"
#include "Screens/Bases/CameraPlots/CameraPlotSources.h"

namespace CameraPlots {

class SatelliteDirections {
 public:
  // True when the directions were taken from a new list.
  bool Refresh();
  bool Take(const std::vector<SatellitePlace>& satellites);
  const std::vector<Yt::YVector3d>& Directions() const { return directions_; }

 private:
  std::vector<Yt::YVector3d> directions_;
};

}  // namespace CameraPlots
