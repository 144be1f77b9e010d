#pragma once
// One picture stretched into any rectangle. The GL wrapper keeps each picture in a texture padded
// to powers of two; only the part that holds the picture is drawn, moved back by half a texel so
// that the padding never bleeds into the edge. With picture drawing switched off nothing is drawn.

#include "GuiKit/Core/CGUIColor.h"
#include "GuiKit/Core/KitTypes.h"

namespace ImageDrawing {

// The smallest power of two not below the size cut to an integer (1 gives 1, 5 gives 8).
unsigned NextPowerOfTwo(float size);

// The texture coordinates of a w x h picture in its padded texture: the texture matrix's scale
// (w / W, h / H) and shift of half a texel, applied to the corners 0 and 1.
struct TextureWindow {
  float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
  bool scaled = false;  // false for a picture whose sides are powers of two
};
TextureWindow WindowOf(unsigned width, unsigned height);

// Stretched over (left, top) to (right, bottom), tinted with `colour` (white: as it is).
void DrawImageStretched(ImageResource_t image, float left, float top, float right, float bottom,
                        const CGUIColor& colour = CGUIColor(255, 255, 255, 255));
void DrawImageInRect(ImageResource_t image, float x, float y, float width, float height,
                     const CGUIColor& colour = CGUIColor(255, 255, 255, 255));

}  // namespace ImageDrawing
