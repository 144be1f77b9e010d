// Off-screen bitmaps of composites: render once, then draw the picture in place of the tree.

#include <cmath>

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "GuiKit/Object/ObjectDrawing.h"

namespace {

unsigned PixelSize(eC_Value size) { return size > 0 ? static_cast<unsigned>(std::ceil(size)) : 0; }

// Puts the render target and the clip back as they were, also when a control's drawing throws:
// a bitmap left as the target would take every later frame, and the window would show none.
class RenderTargetKept {
 public:
  explicit RenderTargetKept(CGfxWrap& gfx) : gfx_(gfx), target_(gfx.GetActiveBitmap()), clip_(gfx.GetCliprect()) {}
  ~RenderTargetKept() {
    if (target_ != 0) {
      gfx_.DrawToBitmap(target_);
    } else {
      gfx_.DrawToScreen();
    }
    gfx_.SetCliprect(clip_);
  }
  RenderTargetKept(const RenderTargetKept&) = delete;
  RenderTargetKept& operator=(const RenderTargetKept&) = delete;

 private:
  CGfxWrap& gfx_;
  const int target_;
  const CGUIRect clip_;
};

}  // namespace

void CGUICompositeObject::CreateSnapshot(const CGUIColor& background) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  unsigned width = PixelSize(GetWidth()), height = PixelSize(GetHeight());
  if (width == 0 || height == 0) return;
  CGUIBitmapPlane* plane = gfx->GetBitmap(bitmapId_);
  if (plane && (plane->GetPixelWidth() != width || plane->GetPixelHeight() != height)) {
    FreeBitmap();
    plane = nullptr;
  }
  if (!plane) {
    bitmapId_ = gfx->CreateBitmap(width, height);
    plane = gfx->GetBitmap(bitmapId_);
    if (!plane) return;
    plane->SetDrawingPosition(GetRelXPos(), GetRelYPos());
  }
  plane->SetSourceOrigin(GetAbsXPos(), GetAbsYPos());

  const RenderTargetKept kept(*gfx);
  if (!gfx->DrawToBitmap(bitmapId_)) return;
  gfx->SetCliprect(GetAbsRect());
  gfx->ClearRenderTarget(background);
  KitDrawing::DrawLive(*this);
}

void CGUICompositeObject::EnableSnapshotDrawing() {
  snapshotDrawing_ = true;
  InvalidateArea();
}

void CGUICompositeObject::EndSnapshotDrawing(bool freeBitmap) {
  snapshotDrawing_ = false;
  if (freeBitmap) FreeBitmap();
  InvalidateArea();
}

void CGUICompositeObject::FreeBitmap() {
  if (bitmapId_ == 0) return;
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->DeleteBitmap(bitmapId_);
  bitmapId_ = 0;
}
