#include "MapControl/Commands/LayerVisibilitySwitchingCommand.h"

#include <utility>

#include "Cartavel/ILayerManagers.h"
#include "MapControl/Loading/MapControlDatabaseAdapter.h"

namespace Commands {

LayerVisibilitySwitchingCommand::LayerVisibilitySwitchingCommand(MapControl::MapControlDatabaseAdapter& adapter,
                                                                 int layerIndex, int visibleImage, int hiddenImage,
                                                                 Fit fit)
    : adapter_(adapter),
      layerIndex_(layerIndex),
      visibleImage_(visibleImage),
      hiddenImage_(hiddenImage),
      fit_(std::move(fit)) {
  SetCaption(Localization::TranslatedText(std::to_wstring(layerIndex)));
}

void LayerVisibilitySwitchingCommand::Execute() {
  MapControl::ToggleLayerVisibility(layerIndex_, *adapter_.GetDrawingManager()->GetStandardVectorLayersManager(),
                                    adapter_.GetUnreferencedRule());
  if (fit_) Dll::ThrowIfFailed(fit_());
}

int LayerVisibilitySwitchingCommand::GetImage() {
  const MapControl::LayerSet layers = MapControl::ReadCurrentLayerSet();
  return layers->at(static_cast<std::size_t>(layerIndex_)).State.GetValue() ? visibleImage_ : hiddenImage_;
}

}  // namespace Commands
