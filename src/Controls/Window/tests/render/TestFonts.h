#pragma once
// DejaVu Sans Bold under every font id of the program, loaded: drawings that need text (captions,
// the lock overlay) get glyphs whatever font the theme names.

#include "GuiKit/Resources/CGUIResourceManager.h"

inline void LoadTestFonts() {
  for (int font = 2; font <= 105; ++font) {
    CGUIResourceManager::Instance().RegisterFontResource(
        eC_String("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"), FontResource_t{font}, 20, 0,
        false);
    CGUIResourceManager::Instance().RequestFontResource(FontResource_t{font});
  }
}
