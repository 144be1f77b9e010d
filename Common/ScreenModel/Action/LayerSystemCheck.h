#pragma once
// Whether a survey may start in the survey layer's coordinate system, computed from the map and
// the receiver's last position (not from what the map tile last drew, so the answer holds while
// the centre panel stands in the tile's place, or on a screen without one): the system is unknown when the
// current map holds no description of it, and the position is out of its zone when the last
// position does not convert into it. Without a position the zone is not judged.

namespace SCREEN_MODEL {

class CActionScreenModel;

struct LayerSystemState {
  bool unknown = true;
  bool outOfZone = false;
};

LayerSystemState CheckLayerSystem();
// Writes the state into the model's start-blocking flags.
void UpdateLayerSystemFlags(CActionScreenModel& model);

}  // namespace SCREEN_MODEL
