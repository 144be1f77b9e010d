#pragma once
// What both output controls draw with: a fragment's measured width in the control's font, its
// colour, and the cursor block and bar (filled rectangles of the cursor images' sizes).

#include "GuiKit/Core/eC_String.h"
#include "KeyboardCore/Text/OutputLayout.h"

namespace KP4Keyboard {

MeasureFragment MeasureInFont(int font);
void UseColour(const CKP4TextFragment& fragment);
void DrawTextAt(float x, float y, const std::wstring& text);
void DrawBar(float x, float y, float height);
void DrawGreyBlock(float x, float y);

}  // namespace KP4Keyboard
