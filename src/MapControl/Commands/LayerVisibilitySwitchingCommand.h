#pragma once
// A layer button's command: shows or hides one of the map's ten layers (showing an unreferenced
// layer hides the others), then asks the map to fit its view (which it does only in auto-fit), and
// shows the visible or the hidden image as the layer is now.

#include <functional>

#include "Commands/BasicCommand.h"
#include "Utils/Library/DllResult.h"

namespace MapControl {
class MapControlDatabaseAdapter;
}

namespace Commands {

class LayerVisibilitySwitchingCommand : public BasicCommand {
 public:
  // The adapter must outlive the command (the map screen owns both) and be bound to the map
  // control before the first press.
  LayerVisibilitySwitchingCommand(MapControl::MapControlDatabaseAdapter& adapter, int layerIndex, int visibleImage,
                                  int hiddenImage);
  // The layers shown change, and with them what an auto-fit view covers and the map's coordinate
  // system: the renderer controller's fit comes after the new visibility reached the renderer, a
  // failed one thrown.
  void Execute() override;
  // From a fresh read of the layer set; a set that cannot be read, or has no such layer, is the
  // caller's failure.
  int GetImage() override;

 private:
  MapControl::MapControlDatabaseAdapter& adapter_;
  int layerIndex_;
  int visibleImage_;
  int hiddenImage_;
};

}  // namespace Commands
