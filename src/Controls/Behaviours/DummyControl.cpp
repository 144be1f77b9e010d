/*
 * Paints the locker's layer; without a graphics wrapper it draws nothing and still reports true.
 */
#include "Controls/Behaviours/DummyControl.h"

#include "GuiKit/Drawing/CGfxWrap.h"

bool LockerPlain::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  gfx->SetForegroundColor(255, 255, 255, 128);
  const CGUIRect area = GetAbsRect();
  gfx->FilledRect(area.x1, area.y1, area.x2, area.y2);
  return true;
}
