// Off-screen bitmaps of composites: render once, then draw the picture in place of the tree.

#include <cmath>

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "GuiKit/Object/ObjectDrawing.h"

namespace {

unsigned PixelSize(eC_Value size) { return size > 0 ? static_cast<unsigned>(std::ceil(size)) : 0; }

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

  const int previousTarget = gfx->GetActiveBitmap();
  const CGUIRect previousClip = gfx->GetCliprect();
  if (!gfx->DrawToBitmap(bitmapId_)) return;
  gfx->SetCliprect(GetAbsRect());
  gfx->ClearRenderTarget(background);
  KitDrawing::DrawLive(*this);
  if (previousTarget != 0) {
    gfx->DrawToBitmap(previousTarget);
  } else {
    gfx->DrawToScreen();
  }
  gfx->SetCliprect(previousClip);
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
