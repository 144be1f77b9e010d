#pragma once
// The waiting indicator: the kit's animated image over the 16 frames of the waiting animation,
// repeating. Screens show it while they wait for an answer of a service.

#include "GuiKit/Controls/CGUIAnimatedImage.h"

class CKP4Waiting : public CGUIAnimatedImage {
 public:
  // A new indicator, already animating, as a child of `parent` (which owns it).
  static CKP4Waiting* Create(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                             bool stretch, unsigned frameDelayMs, ObjectHandle_t id);
  ~CKP4Waiting() override;

  static constexpr int kFirstFrame = 1140;  // perform_01
  static constexpr int kLastFrame = 1155;   // perform_16

 private:
  CKP4Waiting(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height, bool stretch,
              unsigned frameDelayMs, ObjectHandle_t id);
};
