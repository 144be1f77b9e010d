#pragma once
// Draws background tiles: through the kit's graphics wrapper (stretched blits at full opacity)
// or through OpenGL as textured rectangles tinted by a colour. The kit painter is the default;
// tests put a recording one in place.

#include <vector>

#include "Controls/Base/BackgroundTiles.h"

class IBackgroundPainter : public IImageSizes {
 public:
  // Each tile stretched over its rectangle at full opacity; tiles without an image skipped.
  virtual void Blit(const std::vector<BackgroundTile>& tiles) = 0;
  // The tiles as textured rectangles tinted by the colour, in the order given.
  virtual void DrawTinted(const std::vector<BackgroundTile>& tiles, const StyleColor& colour) = 0;
  // One image at its own size, full opacity.
  virtual void BlitAt(int image, float x, float y) = 0;
};

// The painter the controls draw with; null restores the kit painter.
IBackgroundPainter& GetBackgroundPainter();
void SetBackgroundPainter(IBackgroundPainter* painter);
