#pragma once
// An off-screen bitmap of the graphics wrapper. Its drawing position is where its top-left
// corner goes when a composite draws it in place of its live content, relative to that
// composite's parent. Its source origin is the absolute point that lands on the bitmap's
// top-left pixel while drawing into it. The OpenGL back end derives a plane with a texture.

#include "GuiKit/Core/KitTypes.h"

class CGUIBitmapPlane {
 public:
  CGUIBitmapPlane(int id, unsigned width, unsigned height) : id_(id), width_(width), height_(height) {}
  CGUIBitmapPlane(const CGUIBitmapPlane&) = delete;
  CGUIBitmapPlane& operator=(const CGUIBitmapPlane&) = delete;
  virtual ~CGUIBitmapPlane() = default;

  int GetID() const { return id_; }
  eC_Value GetWidth() const { return static_cast<eC_Value>(width_); }
  eC_Value GetHeight() const { return static_cast<eC_Value>(height_); }
  unsigned GetPixelWidth() const { return width_; }
  unsigned GetPixelHeight() const { return height_; }

  void SetDrawingPosition(eC_Value x, eC_Value y) {
    drawX_ = x;
    drawY_ = y;
  }
  eC_Value GetDrawingX() const { return drawX_; }
  eC_Value GetDrawingY() const { return drawY_; }

  void SetSourceOrigin(eC_Value absX, eC_Value absY) {
    originX_ = absX;
    originY_ = absY;
  }
  eC_Value GetSourceX() const { return originX_; }
  eC_Value GetSourceY() const { return originY_; }

  // The GL texture holding the pixels; 0 without one.
  virtual unsigned GetTexture() const { return 0; }

 private:
  int id_;
  unsigned width_, height_;
  eC_Value drawX_ = 0, drawY_ = 0;
  eC_Value originX_ = 0, originY_ = 0;
};
