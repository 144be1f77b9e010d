#pragma once
// Where the camera plots read the world: the satellites of the receiver's last epoch and the
// camera (its calibration, pose, position record and level angles). The program reads the device
// manager's receiver and camera; tests and the gallery put sources of their own. GUI thread.

#include <functional>
#include <vector>

class WQCamera;

namespace CameraPlots {

struct SatellitePlace {
  int elevation = 0;
  int azimuth = 0;
};

// False when there is no list (no receiver connection, no epoch yet).
using SatelliteSource = std::function<bool(std::vector<SatellitePlace>& satellites)>;
// Null restores the device manager's receiver.
void SetSatelliteSource(SatelliteSource source);
bool ReadSatellites(std::vector<SatellitePlace>& satellites);

// The camera the plots use (the camera views' camera).
WQCamera* PlotCamera();

}  // namespace CameraPlots
