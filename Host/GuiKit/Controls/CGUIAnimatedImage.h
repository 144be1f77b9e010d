#pragma once
// A sequence of frames shown one after the other, a frame delay apart, from the animation
// timer. Each frame is claimed once while it is in the list.

#include <vector>

#include "GuiKit/Controls/CGUIImage.h"

class CGUIAnimatedImage : public CGUIImage {
 public:
  // Starts animating at once (frame 0, repeat on) with the frame delay as timer period.
  CGUIAnimatedImage(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                    bool stretch, unsigned frameDelayMs, ObjectHandle_t id = NO_HANDLE);
  ~CGUIAnimatedImage() override;

  // Replaces the frame list: the old frames are released, each new one claimed; frame 0 next.
  void SetImages(const std::vector<ImageResource_t>& frames);
  std::vector<ImageResource_t> GetImages() const;
  // With repeat the frames wrap around; without it the animation stops on the last frame.
  void SetRepeat(bool repeat) { repeat_ = repeat; }
  bool IsRepeating() const { return repeat_; }
  unsigned GetFrameDelay() const { return frameDelayMs_; }
  std::size_t GetCurrentFrame() const { return current_; }
  void StartAnimation();
  void StopAnimation();

  void DoAnimate(const eC_Value& tickFactor) override;
  bool DoDraw() override;

 private:
  void ReleaseFrames();

  std::vector<ImageResource_t> frames_;
  unsigned frameDelayMs_;
  bool repeat_ = true;
  std::size_t current_ = 0;
};
