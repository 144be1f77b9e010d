#include "GuiKit/Controls/CGUIAnimatedImage.h"

#include "GuiKit/Resources/CGUIResourceManager.h"
#include "GuiKit/Timers/CGUITimer.h"

CGUIAnimatedImage::CGUIAnimatedImage(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                     eC_Value height, bool stretch, unsigned frameDelayMs, ObjectHandle_t id)
    : CGUIImage(parent, x, y, width, height, ImageResource_t{}, stretch, id), frameDelayMs_(frameDelayMs) {
  StartAnimation();
}

CGUIAnimatedImage::~CGUIAnimatedImage() {
  StopAnimation();
  ReleaseFrames();
}

void CGUIAnimatedImage::SetImages(const std::vector<ImageResource_t>& frames) {
  for (ImageResource_t frame : frames) CGUIResourceManager::Instance().RequestImageResource(frame);
  ReleaseFrames();
  frames_ = frames;
  current_ = 0;
  InvalidateArea();
}

std::vector<ImageResource_t> CGUIAnimatedImage::GetImages() const { return frames_; }

void CGUIAnimatedImage::StartAnimation() { CGUITimer::Instance().AddAnimationCallback(this, frameDelayMs_); }

void CGUIAnimatedImage::StopAnimation() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CGUIAnimatedImage::DoAnimate(const eC_Value&) {
  if (frames_.size() < 2) return;
  if (current_ + 1 < frames_.size()) {
    ++current_;
  } else if (repeat_) {
    current_ = 0;
  } else {
    StopAnimation();
    return;
  }
  InvalidateArea();
}

bool CGUIAnimatedImage::DoDraw() {
  if (current_ < frames_.size()) DrawImage(frames_[current_]);
  return true;
}

void CGUIAnimatedImage::ReleaseFrames() {
  for (ImageResource_t frame : frames_) CGUIResourceManager::Instance().FreeImageResource(frame);
  frames_.clear();
}
