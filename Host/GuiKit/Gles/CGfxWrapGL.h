#pragma once
// The OpenGL ES 1.1 graphics wrapper (independent of how the context was made; CGfxWrapEGL
// makes it). Every frame is drawn into a kept colour buffer (a framebuffer object of the
// screen's size) and then shown, so the last frame can be read back at any time, also after
// a buffer swap; glReadPixels reads it while no bitmap is being drawn.
//
// Images live in a table of GL image records, one per image id. A record's texture is made at
// the first blit: width and height rounded up to powers of two, the picture in the first rows
// and columns (its top row in the texture's first row), the rest zero, linear filtering.
//
// Each primitive sets every GL state it depends on (framebuffer, viewport, matrices, blending,
// texturing, client arrays, scissor, colour), because the program draws raw GL in between.
// The line width a drawer sets holds until the end of its frame: every frame starts at 1.
//
// The window shows colours only, so the kept frame is opaque: every redraw starts by making
// its area's alpha opaque again, and while the screen is the target the colour write mask
// leaves alpha out, also for the raw GL drawn between primitives. What an earlier screen (or
// a drawer that changed the mask) left in the alpha never shows in a later frame or its
// screenshot. Bitmaps keep their alpha: the mask writes it while one is the target.

#include <cstddef>
#include <map>
#include <memory>

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/GlFramebuffers.h"
#include "GuiKit/Images/CGUIImageData.h"

class CGfxWrapGL : public CGfxWrap {
 public:
  struct GLImage : CGUIImageData {
    unsigned texture = 0;  // 0 until the first blit
    unsigned textureWidth = 0, textureHeight = 0;
  };

  static constexpr const char* kLoadError =
      "CGfxWrapGL::LoadImgImpl: Problem loading the image from file:\nFilename: '";

  ~CGfxWrapGL() override;

  unsigned GetPhysicalScreenWidth() const override;
  unsigned GetPhysicalScreenHeight() const override;

  void SetForegroundColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) override;
  CGUIColor GetForegroundColor() const { return colour_; }
  void SetLineWidth(eC_Value width) override { lineWidth_ = width > 0 ? width : 1; }
  void Line(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) override;
  void Rect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) override;
  void FilledRect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) override;
  void Ellipse(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2, bool filled) override;
  // The ellipses inside these boxes, in order, in the current colour and line width, in one
  // draw: each exactly as Ellipse draws it (the fans as triangles, the outlines as segments, the
  // same vertices). On a software renderer each primitive's state change costs more than a small
  // ellipse's pixels.
  void Ellipses(const CGUIRect* boxes, std::size_t count, bool filled);
  void BlitImgExt(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                  uint8_t alpha = 255) override;
  void BlitImgTinted(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                     const CGUIColor& tint) override;
  unsigned GetImgWidth(ImageResource_t image) const override;
  unsigned GetImgHeight(ImageResource_t image) const override;
  void SetCliprect(const CGUIRect& rect) override;

  void UnloadImg(const ImageResource_t& image) override;
  bool IsImgLoaded(const ImageResource_t& image) const override { return images_.count(image) != 0; }
  void ClearRenderTarget(const CGUIColor& colour) override;
  void BlitBitmap(int id, eC_Value absX, eC_Value absY, uint8_t alpha = 255) override;
  // Reads from the kept frame (or the bitmap being drawn); x, y as glReadPixels counts them.
  bool ReadPixels(int x, int y, int width, int height, uint8_t* rgba) const override;

  // The image's texture, made on first use; 0 for an id without a picture.
  unsigned GetTextureID(ImageResource_t image);
  GLImage* GetImageSlot(ImageResource_t image);
  // Puts a record into the slot (null empties it); the old record and its texture go.
  void SetImageSlot(ImageResource_t image, std::unique_ptr<GLImage> record);

  // A textured rectangle in the current colour (the texture's alpha, or its colours too,
  // modulate it); texture coordinates are (s0, t0) at the top-left corner and (s1, t1) at
  // the bottom-right one. The font wrapper draws its glyphs with it. `premultiplied` is for
  // textures whose colours are already multiplied by their alpha (bitmaps).
  void DrawTexture(unsigned texture, const CGUIRect& area, float s0, float t0, float s1, float t1,
                   bool premultiplied = false);
  // Many textured primitives of one texture in one draw: `xy` and `st` hold two floats a vertex.
  void DrawTextureVertices(unsigned texture, unsigned mode, const float* xy, const float* st, int count,
                           bool premultiplied = false);
  // Grows by one each time a GL context of a wrapper is set up; textures made under another
  // serial belong to a context that is gone.
  static unsigned GetContextSerial();

 protected:
  CGfxWrapGL() = default;

  // Sets up the kept frame and the initial GL state; the context must be current.
  bool InitGL(unsigned screenWidth, unsigned screenHeight);
  // Frees every texture and framebuffer while the context is still current.
  void ReleaseGL();
  // Shows the kept frame on the window (nothing without one).
  virtual void ShowFrame() {}
  // Draws the kept frame over the whole default framebuffer (the window surface).
  void CopyFrameToWindow();

  void LoadImgImpl(const eC_String& path, const ImageResource_t& image) override;
  void StartFrame(const CGUIRect& area) override;
  void PresentFrame(const CGUIRect& area) override;
  std::unique_ptr<CGUIBitmapPlane> MakeBitmapPlane(int id, unsigned width, unsigned height) override;
  bool BeginBitmapDrawing(CGUIBitmapPlane& plane) override;
  void EndBitmapDrawing(CGUIBitmapPlane& plane) override;

 private:
  class GLBitmapPlane;
  struct Target {
    unsigned framebuffer = 0;
    unsigned width = 0, height = 0;
    eC_Value originX = 0, originY = 0;
  };

  void Begin2D(bool textured, bool blend, bool premultiplied = false);
  void ApplyScissor();
  // The colour write mask of the current target: alpha only into bitmaps.
  void ApplyWriteMask() const;
  bool IsScreenTarget() const { return target_.framebuffer == frame_.framebuffer; }
  void DrawVertices(unsigned mode, const float* xy, int count);
  Target ScreenTarget() const;

  GlFramebuffers fbo_;
  GlRenderTarget frame_;
  unsigned screenWidth_ = 0, screenHeight_ = 0;
  Target target_;
  CGUIColor colour_{255, 255, 255, 255};
  eC_Value lineWidth_ = 1;
  std::map<ImageResource_t, std::unique_ptr<GLImage>> images_;
  bool glReady_ = false;
};
