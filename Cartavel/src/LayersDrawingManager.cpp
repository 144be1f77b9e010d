#include "LayersDrawingManager.h"

#include "MapViewer.h"

namespace Cartavel {

LayersDrawingManager::LayersDrawingManager(MapControlCore& core)
    : CartavelObjectBase(core), effective_(CreateNoneCoordSystem()) {}

void LayersDrawingManager::ApplyCoordSystem(OuterCoordSystemPtr system) {
  effective_ = system ? std::move(system) : CreateNoneCoordSystem();
  const bool none = effective_->GetKind() == CoordKind::None;
  GetMapViewer().SetClampCenter(!none && effective_->ClampsCenter());
  GetMapViewer().SetClampZoom(!none && effective_->ClampsZoom());
}

}  // namespace Cartavel
