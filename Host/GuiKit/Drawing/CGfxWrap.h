#pragma once
// The graphics wrapper seam: what kit objects and the program draw with. One current wrapper
// for the process, installed by the program (the OpenGL ES back end derives from this class)
// or by tests (CGfxWrapRecorder). The base keeps the invalidated area and the clip rectangle;
// drawing is the back end's. GUI thread only.

#include <cstdint>
#include <map>
#include <memory>

#include "GuiKit/Core/CGUIColor.h"
#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/KitTypes.h"
#include "GuiKit/Core/eC_String.h"
#include "GuiKit/Drawing/CGUIBitmapPlane.h"

class CGfxWrap {
 public:
  static CGfxWrap* GetInstance();
  // Takes ownership; the previous wrapper is deleted.
  static void SetInstance(CGfxWrap* wrapper);
  static void DeleteInstance();

  CGfxWrap() = default;
  CGfxWrap(const CGfxWrap&) = delete;
  CGfxWrap& operator=(const CGfxWrap&) = delete;
  virtual ~CGfxWrap() = default;

  virtual bool Init() { return true; }
  // The current render target's size (the window's when drawing on screen).
  virtual unsigned GetPhysicalScreenWidth() const = 0;
  virtual unsigned GetPhysicalScreenHeight() const = 0;

  // Colour for the following primitives and texts; blending is on exactly when alpha < 255.
  virtual void SetForegroundColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) = 0;
  virtual void SetLineWidth(eC_Value width) = 0;
  virtual void Line(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) = 0;
  virtual void Rect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) = 0;
  virtual void FilledRect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) = 0;
  // Ellipse inside the bounding box, as an outline or filled.
  virtual void Ellipse(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2, bool filled) = 0;
  // An image at its own size; goes through BlitImgExt so one override catches every blit.
  void BlitImg(ImageResource_t image, eC_Value x, eC_Value y, uint8_t alpha = 255);
  // An image stretched over (x, y, width, height) with an opacity.
  virtual void BlitImgExt(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                          uint8_t alpha = 255) = 0;
  // The same, each texel multiplied by `tint` (its opacity the blit's): a white picture drawn in a
  // colour. A back end without tinting blits the picture as it is.
  virtual void BlitImgTinted(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                             const CGUIColor& tint) {
    BlitImgExt(image, x, y, width, height, tint.a);
  }
  virtual unsigned GetImgWidth(ImageResource_t image) const = 0;
  virtual unsigned GetImgHeight(ImageResource_t image) const = 0;

  // Invalidation: areas collect into one rectangle until the next redraw.
  void InvalidateRect(const CGUIRect& rect);
  // During a redraw the area being redrawn; otherwise the area waiting for the next redraw.
  CGUIRect GetInvalidatedRect() const { return redrawing_ ? redrawRect_ : pending_; }
  bool HasInvalidatedArea() const { return !pending_.IsEmpty(); }
  // Invalidates the whole screen (mode kept for callers; every mode does the same here).
  void Refresh(int mode = 0);

  // Clip rectangle of the following drawing; reset means the whole screen.
  virtual void SetCliprect(const CGUIRect& rect) { clip_ = rect; }
  virtual void ResetCliprect();
  CGUIRect GetCliprect() const { return clip_; }

  // A redraw frame: begin takes the pending area over as the area being redrawn (new
  // invalidations during drawing wait for the next frame); end presents the frame.
  void BeginRedraw();
  void EndRedraw();
  bool IsRedrawing() const { return redrawing_; }
  // Set while the back end draws into an off-screen bitmap.
  virtual bool IsOffscreen() const { return activeBitmap_ != 0; }

  // Images, by the resource manager: loads the file (or named memory image) of `path` into the
  // slot of `id`, replacing what the slot held; a failure leaves the slot empty and is logged.
  void LoadImg(const eC_String& path, const ImageResource_t& id) { LoadImgImpl(path, id); }
  virtual void UnloadImg(const ImageResource_t& id) {}
  virtual bool IsImgLoaded(const ImageResource_t& id) const { return false; }

  // Off-screen bitmaps. Ids start at 1; 0 is none. DrawToBitmap redirects the following
  // drawing into the bitmap (absolute coordinates, shifted by the plane's source origin) until
  // DrawToScreen; it answers false for an unknown id or when the back end cannot draw there.
  int CreateBitmap(unsigned width, unsigned height);
  CGUIBitmapPlane* GetBitmap(int id) const;
  void DeleteBitmap(int id);
  bool DrawToBitmap(int id);
  void DrawToScreen();
  int GetActiveBitmap() const { return activeBitmap_; }
  // Fills the current render target (screen or bitmap) with the colour, blending off.
  virtual void ClearRenderTarget(const CGUIColor& colour) {}
  // Draws a bitmap with its top-left corner at the absolute point.
  virtual void BlitBitmap(int id, eC_Value absX, eC_Value absY, uint8_t alpha = 255) {}

  // Reads RGBA pixels of the last completed frame (or of the bitmap being drawn), rows from the
  // bottom of the area upward as OpenGL stores them. False when the back end keeps no pixels.
  virtual bool ReadPixels(int x, int y, int width, int height, uint8_t* rgba) const { return false; }

 protected:
  // Back-end hooks around a frame.
  virtual void StartFrame(const CGUIRect& area) {}
  virtual void PresentFrame(const CGUIRect& area) {}
  virtual void LoadImgImpl(const eC_String& path, const ImageResource_t& id) {}
  // Bitmap hooks: the back end makes its own planes and switches its render target.
  virtual std::unique_ptr<CGUIBitmapPlane> MakeBitmapPlane(int id, unsigned width, unsigned height);
  virtual bool BeginBitmapDrawing(CGUIBitmapPlane& plane) { return true; }
  virtual void EndBitmapDrawing(CGUIBitmapPlane& plane) {}
  // Back ends delete their planes before they tear their context down.
  void DeleteAllBitmaps();

 private:
  CGUIRect ScreenRect() const;

  std::map<int, std::unique_ptr<CGUIBitmapPlane>> bitmaps_;
  int nextBitmapId_ = 1;
  int activeBitmap_ = 0;

  CGUIRect pending_;
  CGUIRect redrawRect_;
  CGUIRect clip_;
  bool redrawing_ = false;
};
