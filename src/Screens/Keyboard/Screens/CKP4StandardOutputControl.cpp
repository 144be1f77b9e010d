/*
 * Draws the fragments on one line at the columns LayOutStandard computed, with the cursor placed
 * at the fragment being edited.
 */
#include "Screens/Keyboard/Screens/CKP4StandardOutputControl.h"

#include "Screens/Keyboard/Screens/OutputDrawing.h"

namespace KP4Keyboard {
namespace {

constexpr float kTextTop = 16.0f;
constexpr float kCursorHeight = 42.0f;

}  // namespace

void CKP4StandardOutputControl::DrawText(const CKP4TextBuffer& buffer) {
  const CGUIRect area = GetAbsRect();
  const float x0 = area.x1 + kTextMargin;
  const float y0 = area.y1 + kTextTop;
  const float cell = float(buffer.columnWidth);
  const StandardLayout layout = LayOutStandard(buffer, MeasureInOwnFont());
  for (std::size_t i = 0; i < buffer.Count(); ++i) {
    const CKP4TextFragment& fragment = buffer.At(i);
    UseStyle(fragment);
    // The cursor is drawn before its fragment's text, so the grey block lies behind the characters
    // instead of covering them.
    if (int(i) == buffer.current) {
      const float cursorX = x0 + float(layout.cursorColumn) * cell;
      if (GetInsertMode() == 0) {
        DrawGreyBlock(cursorX, y0 - 6.0f);
        // Set again after the image, so the text does not depend on the state the blit leaves.
        UseStyle(fragment);
        DrawTextAt(cursorX, y0 + 4.0f, L"_");
      } else if (GetInsertMode() == 1 && IsCursorShown()) {
        DrawBar(cursorX - 1.0f, y0 - 6.0f, kCursorHeight);
        UseStyle(fragment);
      }
    }
    DrawTextAt(x0 + float(layout.columns[i]) * cell, y0, ShownText(i));
  }
}

}  // namespace KP4Keyboard
