#include "LayersDrawingManager.h"

#include "MapViewer.h"
#include "SimplePointShape.h"

namespace Cartavel {

LayersDrawingManager::LayersDrawingManager(MapControlCore& core)
    : CartavelObjectBase(core), effective_(CreateNoneCoordSystem()) {
  quadTree_.SetSelectionSource([this] { return selected_.lock(); });
  // The caller may still hold a removed point, so the weak selection alone would keep it.
  quadTree_.pointRemoved.Subscribe(
      [this](SimplePointShape* point) {
        if (selected_.lock().get() == static_cast<AbstractShape*>(point)) selected_.reset();
      },
      reinterpret_cast<EventHandling::EventKey>(this));
}

// Points still registered let go of the tree before it goes, so none keeps a dangling index.
LayersDrawingManager::~LayersDrawingManager() { quadTree_.RemoveAllShapes(); }

void LayersDrawingManager::ApplyCoordSystem(OuterCoordSystemPtr system) {
  effective_ = system ? std::move(system) : CreateNoneCoordSystem();
  const bool none = effective_->GetKind() == CoordKind::None;
  GetMapViewer().SetClampCenter(!none && effective_->ClampsCenter());
  GetMapViewer().SetClampZoom(!none && effective_->ClampsZoom());
}

}  // namespace Cartavel
