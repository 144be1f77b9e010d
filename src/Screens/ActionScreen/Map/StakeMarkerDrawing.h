#pragma once
// The stake-out markers' drawing: the target image centred on its map-area position, tinted
// (128, 128, 255) while pinned to the edge and white otherwise.

#include "GuiKit/Core/KitTypes.h"
#include "Screens/ActionScreen/Map/MapGeometry.h"

namespace ActionScreen {

struct ImageSize {
  float width = 0, height = 0;
};
ImageSize KitImageSize(ImageResource_t image);

// Draws through the current graphics wrapper.
void DrawMarkerImage(ImageResource_t image, MapPixel position, bool pinned, const MapAreaGeometry& area);

}  // namespace ActionScreen
