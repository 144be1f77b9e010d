#include "Screens/Keyboard/Screens/CKP4MultilineOutputControl.h"

#include "GuiKit/Drawing/CFntWrap.h"
#include "Screens/Keyboard/Screens/OutputDrawing.h"

namespace KP4Keyboard {
namespace {

constexpr float kTextTop = 5.0f;
constexpr float kCursorHeight = 36.0f;

}  // namespace

void CKP4MultilineOutputControl::DrawText(const CKP4TextBuffer& buffer) {
  if (buffer.Count() < 2) return;
  if (CFntWrap* fonts = CFntWrap::GetInstance()) fonts->SetFont(GetFont());
  const CGUIRect area = GetAbsRect();
  const float x0 = area.x1 + kTextMargin;
  const float y0 = area.y1 + kTextTop;
  const float cell = float(buffer.columnWidth);
  const CKP4TextFragment& caption = buffer.At(0);
  const CKP4TextFragment& text = buffer.At(1);
  const int cursor = buffer.current == 1 ? buffer.cursor : 0;
  const MultilineLayout layout =
      LayOutMultiline(ShownText(1), FragmentCellWidth(caption, MeasureInFont(GetFont()), buffer.columnWidth), cursor);
  const auto lineOffset = [&layout](int line) { return line == 0 ? layout.captionCells : 0; };
  const auto lineTop = [&](int line) { return y0 + float(line - layout.firstLine) * kLineHeight; };

  if (IsCursorShown())
    DrawBar(x0 + float(layout.cursorColumn + lineOffset(layout.cursorLine)) * cell - 1.0f,
            lineTop(layout.cursorLine) - 4.0f, kCursorHeight);
  if (layout.firstLine == 0) {
    UseColour(caption);
    // A caption too wide for line 0 is cut to the cells the layout gave it.
    DrawTextAt(x0, y0, caption.text.substr(0, std::size_t(kMultilineMaxCaptionCells)));
  }
  // The wrap counts characters: each stands in its own cell, so the cursor meets the character
  // it counts to, whatever the font's widths.
  UseColour(text);
  for (const WrappedWord& word : layout.words) {
    if (word.line < layout.firstLine || word.line > layout.lastLine) continue;
    for (std::size_t c = 0; c < word.text.size(); ++c)
      DrawTextAt(x0 + float(word.column + lineOffset(word.line) + int(c)) * cell, lineTop(word.line),
                 std::wstring(1, word.text[c]));
  }
}

}  // namespace KP4Keyboard
