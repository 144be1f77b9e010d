#pragma once
// The horizontal slide: in mode 1 (forward) the new screen enters from the right, in any other
// mode from the left; the old screen keeps touching it with one pixel of overlap. A step that
// would pass the target stops exactly at 0; the step after the one that reached 0 ends the slide.

#include "ScreenFramework/Switching/ScreenSwitchingStrategy.h"

class ScreenSwitching_Horizontal : public ScreenSwitchingStrategy {
 public:
  using ScreenSwitchingStrategy::ScreenSwitchingStrategy;

  void Start(CGUIObject* oldScreen, CGUIObject* newScreen, int mode) override;
  bool Step(const eC_Value& delta) override;
};
