#pragma once
// What both output controls draw with: a fragment's measured width in its own font, its font and
// colour, and the cursor block and bar (the keyboard's cursor images stretched to their sizes).

#include "GuiKit/Core/eC_String.h"
#include "KeyboardCore/Text/OutputLayout.h"

namespace KP4Keyboard {

MeasureFragment MeasureInOwnFont();
void UseStyle(const CKP4TextFragment& fragment);
void DrawTextAt(float x, float y, const std::wstring& text);
void DrawBar(float x, float y, float height);
void DrawGreyBlock(float x, float y);

}  // namespace KP4Keyboard
