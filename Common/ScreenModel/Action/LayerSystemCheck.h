#pragma once
// Whether a survey may start in the survey layer's coordinate system: the coordinate-systems
// manager's slot of the survey layer index, the system the map tile shows. The system is unknown
// while the slot holds no defined system, and the position is out of its zone when it does not
// transform into it. The map tile writes the result into the action-screen model's start-blocking
// flags at every coordinate update that has a position; where no tile updates (its centre panel
// open in its place, the secondary screen) the same write is made from the receiver's last
// position, so Start is judged as the tile would judge it.

class CoordinateSystem;

namespace SCREEN_MODEL {

class CActionScreenModel;

struct LayerSystemState {
  bool unknown = true;
  bool outOfZone = false;
  double x = 0, y = 0, z = 0;  // the position in the system, when it transforms
};

// The manager's slot of the survey layer index; an undefined record without a manager.
const CoordinateSystem& SurveyLayerSystem();
// Latitude and longitude in radians, height in metres.
LayerSystemState CheckLayerSystem(const CoordinateSystem& system, double latitude, double longitude, double height);
void WriteLayerSystemFlags(CActionScreenModel& model, const LayerSystemState& state);
// The tile's write, made without the tile: nothing while a survey is started, the start delay is
// armed or the receiver has no position (the flags keep what they held).
void UpdateLayerSystemFlags(CActionScreenModel& model);

}  // namespace SCREEN_MODEL
