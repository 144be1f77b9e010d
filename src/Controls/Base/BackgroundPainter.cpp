/*
 * Provides the default painter on top of the kit's graphics wrapper and keeps the pointer that can
 * put another painter in its place. The wrapper is fetched anew in each call, so none is held
 * between calls; without one, sizes are 0 and nothing is drawn. Image 0 stands for no image
 * throughout.
 */
#include "Controls/Base/BackgroundPainter.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"

namespace {

class KitBackgroundPainter : public IBackgroundPainter {
 public:
  int ImageWidth(int image) override {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    // A size of 0 for a missing image makes the layout give that cap or edge no room.
    return gfx && image != 0 ? static_cast<int>(gfx->GetImgWidth(ImageResource_t{image})) : 0;
  }
  int ImageHeight(int image) override {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    return gfx && image != 0 ? static_cast<int>(gfx->GetImgHeight(ImageResource_t{image})) : 0;
  }

  void Blit(const std::vector<BackgroundTile>& tiles) override {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx) return;
    for (const BackgroundTile& tile : tiles) {
      if (tile.image == 0) continue;
      gfx->BlitImgExt(ImageResource_t{tile.image}, static_cast<eC_Value>(tile.x),
                      static_cast<eC_Value>(tile.y), static_cast<eC_Value>(tile.width),
                      static_cast<eC_Value>(tile.height), 255);
    }
  }

  // The wrapper's textured rectangle sets every GL state it needs and takes the foreground
  // colour as the tint, so the program's GL state is neither relied on nor disturbed.
  void DrawTinted(const std::vector<BackgroundTile>& tiles, const StyleColor& colour) override {
    // The cast gives null both without a wrapper and with one that is not the OpenGL kind, so
    // tinted drawing needs no separate null check.
    auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
    if (!gl) return;
    // A copy, since the foreground colour is overwritten on the next line and put back after the
    // loop.
    const CGUIColor previous = gl->GetForegroundColor();
    gl->SetForegroundColor(colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetOpacity());
    for (const BackgroundTile& tile : tiles) {
      if (tile.image == 0) continue;
      const unsigned texture = gl->GetTextureID(ImageResource_t{tile.image});
      const CGfxWrapGL::GLImage* slot = gl->GetImageSlot(ImageResource_t{tile.image});
      // Zero texture sizes are excluded because the next lines divide by them.
      if (texture == 0 || !slot || slot->textureWidth == 0 || slot->textureHeight == 0) continue;
      // The image may fill only part of its texture, so the coordinates stop at its edge: 100
      // pixels in a texture of 128 give 0.78125.
      const float s1 = static_cast<float>(slot->width) / static_cast<float>(slot->textureWidth);
      const float t1 = static_cast<float>(slot->height) / static_cast<float>(slot->textureHeight);
      // The rectangle is built from two corners, not from a size: x 10 and width 30 make the right
      // edge 40.
      const CGUIRect area(static_cast<eC_Value>(tile.x), static_cast<eC_Value>(tile.y),
                          static_cast<eC_Value>(tile.x + tile.width), static_cast<eC_Value>(tile.y + tile.height));
      gl->DrawTexture(texture, area, 0, 0, s1, t1);
    }
    gl->SetForegroundColor(previous.r, previous.g, previous.b, previous.a);
  }

  void BlitAt(int image, float x, float y) override {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (gfx && image != 0)
      gfx->BlitImg(ImageResource_t{image}, static_cast<eC_Value>(x), static_cast<eC_Value>(y), 255);
  }
};

KitBackgroundPainter g_kitPainter;
// Null selects the kit painter.
IBackgroundPainter* g_painter = nullptr;

}  // namespace

IBackgroundPainter& GetBackgroundPainter() { return g_painter ? *g_painter : g_kitPainter; }

// Only the pointer is stored, so the painter must live until it is replaced or null is set.
void SetBackgroundPainter(IBackgroundPainter* painter) { g_painter = painter; }
