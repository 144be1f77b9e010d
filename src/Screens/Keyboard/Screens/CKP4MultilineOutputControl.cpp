/*
 * Turns the buffer into one picture of caption, cursor and wrapped words. LayOutMultiline gives
 * lines and columns in cells, which DrawText converts to pixels; nothing is kept between draws, so
 * scrolling follows from the cursor each time.
 */
#include "Screens/Keyboard/Screens/CKP4MultilineOutputControl.h"

#include "Screens/Keyboard/Screens/OutputDrawing.h"

namespace KP4Keyboard {
namespace {

constexpr float kTextTop = 5.0f;
constexpr float kCursorHeight = 36.0f;

}  // namespace

void CKP4MultilineOutputControl::DrawText(const CKP4TextBuffer& buffer) {
  // Fragment 0 is the caption and fragment 1 the text, so both must exist.
  if (buffer.Count() < 2) return;
  const CGUIRect area = GetAbsRect();
  const float x0 = area.x1 + kTextMargin;
  const float y0 = area.y1 + kTextTop;
  const float cell = float(buffer.columnWidth);
  const CKP4TextFragment& caption = buffer.At(0);
  const CKP4TextFragment& text = buffer.At(1);
  const MultilineLayout layout = LayOutMultiline(
      ShownText(1), FragmentCellWidth(caption, MeasureInOwnFont(), buffer.columnWidth), buffer.cursor);
  const auto lineOffset = [&layout](int line) { return line == 0 ? layout.captionCells : 0; };
  const auto lineTop = [&](int line) { return y0 + float(line - layout.firstLine) * kLineHeight; };

  if (IsCursorShown())
    DrawBar(x0 + float(layout.cursorColumn + lineOffset(layout.cursorLine)) * cell - 1.0f,
            lineTop(layout.cursorLine) - 4.0f, kCursorHeight);
  if (layout.firstLine == 0) {
    UseStyle(caption);
    // A caption too wide for line 0 is cut to the cells the layout gave it.
    DrawTextAt(x0, y0, caption.text.substr(0, std::size_t(kMultilineMaxCaptionCells)));
  }
  UseStyle(text);
  for (const WrappedWord& word : layout.words) {
    if (word.line < layout.firstLine || word.line > layout.lastLine) continue;
    DrawTextAt(x0 + float(word.column + lineOffset(word.line)) * cell, lineTop(word.line), word.text);
  }
}

}  // namespace KP4Keyboard
