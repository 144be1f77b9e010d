/*
 * Keeps no visibility of its own: a press toggles the layer through the adapter's vector layers
 * manager, and the image is chosen from the layer set read at that moment, so the button needs no
 * notice of a change made elsewhere.
 */
#include "MapControl/Commands/LayerVisibilitySwitchingCommand.h"

#include <utility>

#include "Cartavel/IController.h"
#include "Cartavel/ILayerManagers.h"
#include "Cartavel/IMapControlCore.h"
#include "MapControl/Loading/MapControlDatabaseAdapter.h"

namespace Commands {

LayerVisibilitySwitchingCommand::LayerVisibilitySwitchingCommand(MapControl::MapControlDatabaseAdapter& adapter,
                                                                 int layerIndex, int visibleImage, int hiddenImage)
    : adapter_(adapter), layerIndex_(layerIndex), visibleImage_(visibleImage), hiddenImage_(hiddenImage) {
  SetCaption(Localization::TranslatedText(std::to_wstring(layerIndex)));
}

void LayerVisibilitySwitchingCommand::Execute() {
  MapControl::ToggleLayerVisibility(layerIndex_, *adapter_.GetDrawingManager()->GetStandardVectorLayersManager(),
                                    adapter_.GetUnreferencedRule());
  Dll::ThrowIfFailed(adapter_.GetMapControl()->GetCore()->GetController()->FitView());
}

int LayerVisibilitySwitchingCommand::GetImage() {
  const MapControl::LayerSet layers = MapControl::ReadCurrentLayerSet();
  // at() checks the range: with layers 0 to 9, index 10 throws std::out_of_range, and a negative
  // index, turned into a huge size_t, throws as well.
  return layers->at(static_cast<std::size_t>(layerIndex_)).State.GetValue() ? visibleImage_ : hiddenImage_;
}

}  // namespace Commands
