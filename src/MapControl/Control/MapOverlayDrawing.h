#pragma once
// Draws the map's overlay after each frame with the kit's graphics and font wrappers: the
// coordinate, scale and name texts in their styles and the controller's mode image.

#include "GuiKit/Core/KitTypes.h"
#include "MapControl/Control/MapOverlay.h"

#include <cstdint>

namespace MapControl {

// One text style of the map control's style group.
struct OverlayTextStyle {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
  FontResource_t font{};
  int horizontalAlignment = 0;
  int verticalAlignment = 0;
};

struct OverlayStyles {
  OverlayTextStyle coord;
  OverlayTextStyle scale;
  OverlayTextStyle name;
};

// (left, top, width, height) is the control's absolute rectangle; a mode image of 0 is none.
// Empty texts are not drawn.
void DrawMapOverlay(const OverlayTexts& texts, const OverlayStyles& styles, ImageResource_t modeImage, float left,
                    float top, float width, float height);

}  // namespace MapControl
