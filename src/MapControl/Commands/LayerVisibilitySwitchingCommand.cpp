#include "MapControl/Commands/LayerVisibilitySwitchingCommand.h"

#include <stdexcept>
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
  Cartavel::ILayersDrawingManager* manager = adapter_.GetDrawingManager();
  Cartavel::IStandardVectorLayersManager* layers = manager != nullptr ? manager->GetStandardVectorLayersManager() : nullptr;
  if (layers == nullptr) throw std::runtime_error("Can't find shape layer");
  MapControl::ToggleLayerVisibility(layerIndex_, *layers, adapter_.GetUnreferencedRule());
  if (fit_) Dll::ThrowIfFailed(fit_());
}

// The icon is read while the buttons are built and from inside the renderer's view-change event:
// a layer set that cannot be read shows the layer as hidden rather than failing either.
int LayerVisibilitySwitchingCommand::GetImage() {
  try {
    const MapControl::LayerSet layers = MapControl::ReadCurrentLayerSet();
    if (layerIndex_ >= 0 && static_cast<std::size_t>(layerIndex_) < layers->size() &&
        (*layers)[static_cast<std::size_t>(layerIndex_)].State.GetValue())
      return visibleImage_;
  } catch (const std::exception&) {
  }
  return hiddenImage_;
}

}  // namespace Commands
