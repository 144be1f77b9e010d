#include "Screens/Keyboard/Screens/OutputDrawing.h"

#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"

namespace KP4Keyboard {

MeasureFragment MeasureInFont(int font) {
  return [font](const CKP4TextFragment& fragment) {
    CFntWrap* fonts = CFntWrap::GetInstance();
    if (!fonts || fragment.text.empty()) return 0.0f;
    fonts->SetFont(font);
    eC_Value width = 0, height = 0;
    fonts->GetTextExtent(eC_String(fragment.text), width, height);
    return float(width);
  };
}

void UseColour(const CKP4TextFragment& fragment) {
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
  gfx->SetForegroundColor(0, 0, 0, 255);
  gfx->FilledRect(x, y, x + 2.0f, y + height);
}

void DrawGreyBlock(float x, float y) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  gfx->SetForegroundColor(160, 160, 160, 255);
  gfx->FilledRect(x, y, x + 18.0f, y + 42.0f);
}

}  // namespace KP4Keyboard
