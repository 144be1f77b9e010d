#pragma once
// The pick state: another screen wants a coordinate from the map. Any tap ends the mode and goes
// back to that screen (the map screen stores the tapped position when it is left).

#include "MapControl/Controller/MapControllerState.h"

namespace MapControl {

class CMCSPickCoord : public MapControllerState {
 public:
  using MapControllerState::MapControllerState;

  eC_String GetCaption() override;
  // Back one screen, raising "FinishPickCoord" first.
  CGUICommandPtr GetMainCommand() override;
};

}  // namespace MapControl
