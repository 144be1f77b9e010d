/*
 * Draws the background over the whole square and the icon on top, inset on every side: a 40-wide
 * button leaves 40 - 2 * 3 = 34 for its icon.
 */
#include "Screens/Bases/GuidancePanels/GuidancePanelButton.h"

#include "GuiKit/Drawing/CGfxWrap.h"

bool GuidancePanelButton::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const int position = GetCurrentPosition();
  const float x = GetAbsXPos(), y = GetAbsYPos(), w = GetWidth(), h = GetHeight();
  if (ImageResource_t background = GetBackgroundImage(position)) gfx->BlitImgExt(background, x, y, w, h);
  if (ImageResource_t icon = GetIconImage(position)) {
    gfx->BlitImgExt(icon, x + kIconInset, y + kIconInset, w - 2 * kIconInset, h - 2 * kIconInset);
  }
  return true;
}
