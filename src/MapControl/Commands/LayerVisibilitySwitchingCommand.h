#pragma once
// A layer button's command: shows or hides one of the map's ten layers (showing an unreferenced
// layer hides the others), and shows the visible or the hidden image as the layer is now.

#include "Commands/BasicCommand.h"

namespace MapControl {
class MapControlDatabaseAdapter;
}

namespace Commands {

class LayerVisibilitySwitchingCommand : public BasicCommand {
 public:
  // The adapter must outlive the command (the map control owns both).
  LayerVisibilitySwitchingCommand(MapControl::MapControlDatabaseAdapter& adapter, int layerIndex, int visibleImage,
                                  int hiddenImage);
  // Fitting the view afterwards is the auto-scale mode's.
  void Execute() override;
  // From a fresh read of the layer set; the hidden image when it cannot be read.
  int GetImage() override;

 private:
  MapControl::MapControlDatabaseAdapter& adapter_;
  int layerIndex_;
  int visibleImage_;
  int hiddenImage_;
};

}  // namespace Commands
