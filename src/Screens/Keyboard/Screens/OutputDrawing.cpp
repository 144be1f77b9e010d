/*
 * Draws through the kit's shared font and graphics wrappers, fetched on each call; a missing
 * wrapper means nothing is drawn, or a width of 0. Font and colour are state of those wrappers, so
 * UseStyle has to come before DrawTextAt.
 */
#include "Screens/Keyboard/Screens/OutputDrawing.h"

#include "GuiKit/Drawing/CFntWrap.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CGfxWrap.h"

namespace KP4Keyboard {

// Measuring changes the current font and does not restore it, so text drawn afterwards needs
// UseStyle first.
MeasureFragment MeasureInOwnFont() {
  return [](const CKP4TextFragment& fragment) {
    CFntWrap* fonts = CFntWrap::GetInstance();
    if (!fonts || fragment.text.empty()) return 0.0f;
    fonts->SetFont(FontResource_t(fragment.style.font));
    eC_Value width = 0, height = 0;
    fonts->GetTextExtent(eC_String(fragment.text), width, height);
    return float(width);
  };
}

void UseStyle(const CKP4TextFragment& fragment) {
  if (CFntWrap* fonts = CFntWrap::GetInstance()) fonts->SetFont(FontResource_t(fragment.style.font));
  if (CGfxWrap* gfx = CGfxWrap::GetInstance())
    gfx->SetForegroundColor(fragment.style.colour[0], fragment.style.colour[1], fragment.style.colour[2],
                            fragment.style.colour[3]);
}

void DrawTextAt(float x, float y, const std::wstring& text) {
  if (CFntWrap* fonts = CFntWrap::GetInstance()) fonts->Text(x, y, eC_String(text));
}

void DrawBar(float x, float y, float height) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  // The bar is 2 pixels wide; callers pass x less 1, so a cursor at 100 covers 99 to 101.
  gfx->BlitImgExt(IMG_CONTROLS_KEYBOARD_BLACKCURSOR, x, y, 2.0f, height, 255);
}

void DrawGreyBlock(float x, float y) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  gfx->BlitImgExt(IMG_CONTROLS_KEYBOARD_GREYCURSOR, x, y, 18.0f, 42.0f, 255);
}

}  // namespace KP4Keyboard
