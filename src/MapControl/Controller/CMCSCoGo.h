#pragma once
// The CoGo state: a CoGo task's result is previewed on the map. Any tap goes back to the CoGo
// screen; the mode ends only when the map screen is left (EndCoGo).

#include "MapControl/Controller/MapControllerState.h"
#include "MapControl/Controller/MapSelection.h"

namespace MapControl {

class CMCSCoGo : public MapControllerState {
 public:
  using MapControllerState::MapControllerState;

  eC_String GetCaption() override;
  CGUICommandPtr GetMainCommand() override;
  void EndCoGo() override { RaiseEvent(TEvent(kFinishCoGoEvent)); }
  int GetModeImage() override { return kMapPreviewImageId; }

  // What the map control draws as the preview while the state is current.
  MapSelection& Selection() { return selection_; }

 private:
  MapSelection selection_;
};

}  // namespace MapControl
