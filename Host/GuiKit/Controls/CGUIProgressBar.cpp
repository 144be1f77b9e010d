#include "GuiKit/Controls/CGUIProgressBar.h"

#include <algorithm>

#include "GuiKit/Drawing/CGfxWrap.h"

namespace {

eC_Value RangeFraction(const CGUIRange& range) {
  int span = range.GetMaximum() - range.GetMinimum();
  return span > 0 ? static_cast<eC_Value>(range.GetValue() - range.GetMinimum()) / static_cast<eC_Value>(span)
                  : 0;
}

}  // namespace

CGUIProgressBar::CGUIProgressBar(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                 eC_Value height, const CGUIRange& range, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id), range_(range) {
  SetFocussable(false);
}

void CGUIProgressBar::SetValue(int value) {
  int before = range_.GetValue();
  range_.SetValue(value);
  if (range_.GetValue() == before) return;
  InvalidateArea();
  NotifyObservers(CGUIValue(range_.GetValue()), this);
}

void CGUIProgressBar::SetImages(ImageResource_t bar, ImageResource_t background) {
  bar_.Set(bar);
  background_.Set(background);
  InvalidateArea();
}

eC_Value CGUIProgressBar::GetFilledWidth() const { return GetWidth() * RangeFraction(range_); }

eC_Value CGUIProgressBar::GetFilledHeight() const { return GetHeight() * RangeFraction(range_); }

bool CGUIProgressBar::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  eC_Value x = GetAbsXPos(), y = GetAbsYPos(), h = GetHeight();
  if (background_.Get()) gfx->BlitImgExt(background_.Get(), x, y, GetWidth(), h);
  if (vertical_) {
    const eC_Value rise = GetFilledHeight();
    if (bar_.Get() && rise > 0) gfx->BlitImgExt(bar_.Get(), x, y + h - rise, GetWidth(), rise);
    return true;
  }
  eC_Value filled = GetFilledWidth();
  if (!bar_.Get() || filled <= 0) return true;
  if (!endPieces_) {
    gfx->BlitImgExt(bar_.Get(), x, y, filled, h);
    return true;
  }
  // End pieces: draw the bar image at both ends unstretched, clipped to half the image height
  // each, and the stretched image between them.
  eC_Value end = std::min(static_cast<eC_Value>(gfx->GetImgHeight(bar_.Get())) / 2, filled / 2);
  CGUIRect clip = gfx->GetCliprect();
  gfx->SetCliprect(clip.Intersection({x, y, x + end, y + h}));
  gfx->BlitImgExt(bar_.Get(), x, y, static_cast<eC_Value>(gfx->GetImgWidth(bar_.Get())), h);
  gfx->SetCliprect(clip.Intersection({x + filled - end, y, x + filled, y + h}));
  eC_Value imageWidth = static_cast<eC_Value>(gfx->GetImgWidth(bar_.Get()));
  gfx->BlitImgExt(bar_.Get(), x + filled - imageWidth, y, imageWidth, h);
  gfx->SetCliprect(clip.Intersection({x + end, y, x + filled - end, y + h}));
  gfx->BlitImgExt(bar_.Get(), x, y, filled, h);
  gfx->SetCliprect(clip);
  return true;
}
