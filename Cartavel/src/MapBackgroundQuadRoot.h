#pragma once
// The background layer: each frame it walks the tile pyramid over the view, asks the image cache
// for every visible tile of every level down to the one shown at about its pixel size, and draws
// the held tiles coarse first, so a missing fine tile leaves the coarser one beneath visible.

#include "BasicLayer.h"
#include "Cartavel/IMapControlCore.h"
#include "CartavelObjectBase.h"
#include "CoordSystems.h"

namespace Cartavel {

class MapBackgroundQuadRoot : public CartavelObjectBase, public IQuadRoot, public IBasicLayer {
 public:
  explicit MapBackgroundQuadRoot(MapControlCore& core) : CartavelObjectBase(core), coordSystem(CreateNoneCoordSystem()) {}
  ~MapBackgroundQuadRoot() override = default;

  CoordSystemInfo* GetCoordSystem(CoordSystemInfo* out) override;
  void SetCoordSystem(const CoordSystemInfo& info) override;

  bool IsVisible() override { return visible != 0; }
  void DrawBasicPresentation(PlacedLabels& placed) override;

  // The system of the background maps; the map's own unless a visible map layer has one.
  OuterCoordSystemPtr coordSystem;
  std::int32_t visible = 1;
};

}  // namespace Cartavel
