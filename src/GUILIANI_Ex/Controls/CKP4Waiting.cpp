#include "GUILIANI_Ex/Controls/CKP4Waiting.h"

#include <vector>

CKP4Waiting::CKP4Waiting(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                         bool stretch, unsigned frameDelayMs, ObjectHandle_t id)
    : CGUIAnimatedImage(parent, x, y, width, height, stretch, frameDelayMs, id) {}

CKP4Waiting::~CKP4Waiting() = default;

CKP4Waiting* CKP4Waiting::Create(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                 eC_Value height, bool stretch, unsigned frameDelayMs, ObjectHandle_t id) {
  auto* waiting = new CKP4Waiting(parent, x, y, width, height, stretch, frameDelayMs, id);
  std::vector<ImageResource_t> frames;
  for (int frame = kFirstFrame; frame <= kLastFrame; ++frame)
    frames.push_back(static_cast<ImageResource_t>(frame));
  waiting->SetImages(frames);
  waiting->SetRepeat(true);
  return waiting;
}
