/*
 * Holds the process's graphics wrapper and the bookkeeping a back end builds on: invalidated area,
 * frame state and bitmap planes. InvalidateRect grows pending_; BeginRedraw hands it to
 * redrawRect_ and StartFrame, and EndRedraw presents that same area. Bitmap drawing is bracketed
 * by DrawToBitmap and DrawToScreen, with activeBitmap_ naming the target, 0 for the screen.
 */
#include "GuiKit/Drawing/CGfxWrap.h"

namespace {

std::unique_ptr<CGfxWrap>& Slot() {
  static std::unique_ptr<CGfxWrap> instance;
  return instance;
}

}  // namespace

CGfxWrap* CGfxWrap::GetInstance() { return Slot().get(); }

void CGfxWrap::SetInstance(CGfxWrap* wrapper) {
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
  // A frame is drawn on the screen. A bitmap still the target here was left so by a drawer that
  // failed before its DrawToScreen; the frame, and every one after it, would go there instead.
  DrawToScreen();
  redrawRect_ = pending_;
  pending_ = CGUIRect{};
  redrawing_ = true;
  StartFrame(redrawRect_);
}

void CGfxWrap::EndRedraw() {
  PresentFrame(redrawRect_);
  // Cleared only after PresentFrame, so GetInvalidatedRect still answers with the redrawn area
  // inside that hook.
  redrawing_ = false;
  redrawRect_ = CGUIRect{};
}

CGUIRect CGfxWrap::ScreenRect() const {
  return {0, 0, static_cast<eC_Value>(GetPhysicalScreenWidth()),
          static_cast<eC_Value>(GetPhysicalScreenHeight())};
}

int CGfxWrap::CreateBitmap(unsigned width, unsigned height) {
  int id = nextBitmapId_++;
  std::unique_ptr<CGUIBitmapPlane> plane = MakeBitmapPlane(id, width, height);
  // A failed creation still uses up its id; ids are not handed out again.
  if (!plane) return 0;
  bitmaps_[id] = std::move(plane);
  return id;
}

CGUIBitmapPlane* CGfxWrap::GetBitmap(int id) const {
  auto it = bitmaps_.find(id);
  return it == bitmaps_.end() ? nullptr : it->second.get();
}

void CGfxWrap::DeleteBitmap(int id) {
  // The end hook needs the plane, so the target is switched back before the erase.
  if (id == activeBitmap_) DrawToScreen();
  bitmaps_.erase(id);
}

bool CGfxWrap::DrawToBitmap(int id) {
  CGUIBitmapPlane* plane = GetBitmap(id);
  if (!plane) return false;
  // Ends the previous bitmap first, so begin and end hooks stay paired; if beginning then fails,
  // the screen is the target.
  if (activeBitmap_ != 0) DrawToScreen();
  if (!BeginBitmapDrawing(*plane)) return false;
  activeBitmap_ = id;
  return true;
}

void CGfxWrap::DrawToScreen() {
  if (activeBitmap_ == 0) return;
  CGUIBitmapPlane* plane = GetBitmap(activeBitmap_);
  // Zeroed before the hook runs, so a nested call returns at once.
  activeBitmap_ = 0;
  if (plane) EndBitmapDrawing(*plane);
}

void CGfxWrap::DeleteAllBitmaps() {
  DrawToScreen();
  bitmaps_.clear();
}

std::unique_ptr<CGUIBitmapPlane> CGfxWrap::MakeBitmapPlane(int id, unsigned width, unsigned height) {
  return std::make_unique<CGUIBitmapPlane>(id, width, height);
}
