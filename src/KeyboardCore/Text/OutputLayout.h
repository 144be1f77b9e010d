#pragma once
// Where the output controls put the edited text, in whole character cells, without drawing: the
// one-line row of fragments with its cursor cell, and the multi-line wrap of a caption and a
// free text over lines of 51 cells, four lines shown and scrolled to the cursor.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KeyboardCore/Text/CKP4TextBuffer.h"

namespace KP4Keyboard {

constexpr int kMultilineCells = 51;
constexpr int kMultilineVisibleLines = 4;
// A caption must leave line 0 at least one cell; a wider one is cut to this.
constexpr int kMultilineMaxCaptionCells = kMultilineCells - 1;

// The drawn width in pixels of a fragment's text in its own font.
using MeasureFragment = std::function<float(const CKP4TextFragment& fragment)>;

// The measured width in cells: the characters when counted, else the pixel width divided by the
// cell width, any fraction counting as a whole cell.
int FragmentCellWidth(const CKP4TextFragment& fragment, const MeasureFragment& measure, int cellWidth);

struct StandardLayout {
  std::vector<int> columns;  // start cell of each fragment
  int cursorColumn = -1;     // cell of the cursor; -1 when no fragment holds it
};

StandardLayout LayOutStandard(const CKP4TextBuffer& buffer, const MeasureFragment& measure);

struct WrappedWord {
  std::wstring text;
  bool spaceAfter = false;
  int line = 0;
  int column = 0;  // cells used on its line before it
  int Need() const { return int(text.size()) + (spaceAfter ? 1 : 0); }
};

// Words ended by a space, or cut when they reach the limit (firstLineWidth for the first word,
// lineWidth for every later one); the rest of the text is the last word, followed by a space.
std::vector<WrappedWord> SplitWords(const std::wstring& text, int lineWidth, int firstLineWidth);
// Fills line 0 up to firstLineWidth, then every further line up to lineWidth.
void AssignLines(std::vector<WrappedWord>& words, int lineWidth, int firstLineWidth);

struct MultilineLayout {
  int captionCells = 0;
  std::vector<WrappedWord> words;
  std::vector<int> lineLengths;
  int cursorLine = 0;
  int cursorColumn = 0;  // on its line, not counting the caption
  int firstLine = 0;
  int lastLine = 0;
};

// `captionCells` is cut to kMultilineMaxCaptionCells so that every line can take a word.
MultilineLayout LayOutMultiline(const std::wstring& text, int captionCells, int cursorIndex);

// The blink: shown when the tick modulo 1000 is above 400, or for a second after the last edit.
bool IsCursorShownAt(std::int64_t nowMs, std::int64_t lastEditMs);

}  // namespace KP4Keyboard
