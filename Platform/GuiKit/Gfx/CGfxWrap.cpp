/*
 * Owns the single graphics wrapper and gathers invalidated areas into one pending rectangle.
 * BeginRedraw makes that the frame's rectangle and EndRedraw presents it, so the two belong in
 * pairs.
 */
#include "GuiKit/Gfx/CGfxWrap.h"

namespace {

std::unique_ptr<CGfxWrap>& Slot() {
  static std::unique_ptr<CGfxWrap> instance;
  return instance;
}

}  // namespace

CGfxWrap* CGfxWrap::GetInstance() { return Slot().get(); }

void CGfxWrap::SetInstance(CGfxWrap* wrapper) {
  // Resetting the slot to the pointer it already holds would delete the live wrapper.
  if (wrapper == Slot().get()) return;
  Slot().reset(wrapper);
}

void CGfxWrap::DeleteInstance() { Slot().reset(); }

void CGfxWrap::BlitImg(ImageResource_t image, eC_Value x, eC_Value y, uint8_t alpha) {
  BlitImgExt(image, x, y, static_cast<eC_Value>(GetImgWidth(image)),
             static_cast<eC_Value>(GetImgHeight(image)), alpha);
}

void CGfxWrap::InvalidateRect(const CGUIRect& rect) {
  // Only the visible part matters; an object far off screen invalidates nothing.
  pending_ = pending_.Union(rect.Intersection(ScreenRect()));
}

void CGfxWrap::Refresh(int) { InvalidateRect(ScreenRect()); }

void CGfxWrap::ResetCliprect() { SetCliprect(ScreenRect()); }

void CGfxWrap::BeginRedraw() {
  redrawRect_ = pending_;
  // Cleared before StartFrame, so areas invalidated during the redraw wait for the next one.
  pending_ = CGUIRect{};
  redrawing_ = true;
  StartFrame(redrawRect_);
}

void CGfxWrap::EndRedraw() {
  PresentFrame(redrawRect_);
  redrawing_ = false;
  redrawRect_ = CGUIRect{};
}

CGUIRect CGfxWrap::ScreenRect() const {
  return {0, 0, static_cast<eC_Value>(GetPhysicalScreenWidth()),
          static_cast<eC_Value>(GetPhysicalScreenHeight())};
}
