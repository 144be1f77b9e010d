/*
 * Takes the new screen's x as the slide's only progress value and derives the old screen's x from
 * it at each step.
 */
#include "ScreenFramework/Switching/ScreenSwitching_Horizontal.h"

void ScreenSwitching_Horizontal::Start(CGUIObject* oldScreen, CGUIObject* newScreen, int mode) {
  ScreenSwitchingStrategy::Start(oldScreen, newScreen, mode);
  GetOldRenderer()->SetX(0);
  GetNewRenderer()->SetX(mode == 1 ? GetWidth() : -GetWidth());
}

bool ScreenSwitching_Horizontal::Step(const eC_Value& delta) {
  const eC_Value x = GetNewRenderer()->GetX();
  if (x == 0) return false;
  eC_Value next = x + delta;
  const int mode = GetMode();
  const bool keeps = (mode == 1 && next >= 0) || (mode == 2 && next <= 0);
  if (!keeps) next = 0;
  // With width 800 in mode 1, next = 700 puts the old screen at 700 - 800 + 1 = -99; in mode 2,
  // next = -700 gives 99.
  const eC_Value oldX = mode == 1 ? next - GetWidth() + 1 : next + GetWidth() - 1;
  GetOldRenderer()->SetX(oldX);
  GetNewRenderer()->SetX(next);
  return true;
}
