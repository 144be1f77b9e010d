#include "KeyboardCore/Text/OutputLayout.h"

#include <algorithm>

namespace KP4Keyboard {

int FragmentCellWidth(const CKP4TextFragment& fragment, const MeasureFragment& measure, int cellWidth) {
  if (fragment.countCharacters) return int(fragment.text.size());
  if (cellWidth <= 0 || !measure) return 0;
  return int(measure(fragment) / float(cellWidth) + 0.999f);
}

StandardLayout LayOutStandard(const CKP4TextBuffer& buffer, const MeasureFragment& measure) {
  StandardLayout layout;
  int column = 0;
  for (std::size_t i = 0; i < buffer.Count(); ++i) {
    const CKP4TextFragment& fragment = buffer.At(i);
    // A fixed column never moves a fragment back over the one before.
    if (!fragment.flowing) column = std::max(column, fragment.column);
    layout.columns.push_back(column);
    const bool holdsCursor = int(i) == buffer.current;
    if (holdsCursor) layout.cursorColumn = column + buffer.cursor;
    switch (fragment.widthMode) {
      case 0:
        column += fragment.maxLength;
        break;
      case 1:
        column += FragmentCellWidth(fragment, measure, buffer.columnWidth);
        break;
      default:
        break;
    }
    // The cursor after the last character takes a cell of its own.
    if (holdsCursor && buffer.cursor == int(fragment.text.size())) ++column;
  }
  return layout;
}

std::vector<WrappedWord> SplitWords(const std::wstring& text, int lineWidth, int firstLineWidth) {
  std::vector<WrappedWord> words;
  std::wstring word;
  int limit = std::max(1, firstLineWidth);
  const auto end = [&](bool spaceAfter) {
    words.push_back(WrappedWord{word, spaceAfter, 0, 0});
    word.clear();
    limit = std::max(1, lineWidth);
  };
  for (wchar_t c : text) {
    if (c == L' ') {
      end(true);
      continue;
    }
    word += c;
    if (int(word.size()) >= limit) end(false);
  }
  end(true);
  return words;
}

void AssignLines(std::vector<WrappedWord>& words, int lineWidth, int firstLineWidth) {
  int line = 0;
  int used = 0;
  int capacity = firstLineWidth;
  for (WrappedWord& word : words) {
    // A word that fits no empty line (it cannot come from SplitWords) still takes one, so the
    // walk always ends.
    while (word.Need() > capacity - used && !(used == 0 && line > 0)) {
      ++line;
      used = 0;
      capacity = lineWidth;
    }
    word.line = line;
    word.column = used;
    used += word.Need();
  }
}

MultilineLayout LayOutMultiline(const std::wstring& text, int captionCells, int cursorIndex) {
  MultilineLayout layout;
  layout.captionCells = std::clamp(captionCells, 0, kMultilineMaxCaptionCells);
  const int firstLine = kMultilineCells - layout.captionCells;
  layout.words = SplitWords(text, kMultilineCells, firstLine);
  AssignLines(layout.words, kMultilineCells, firstLine);
  for (const WrappedWord& word : layout.words) {
    if (std::size_t(word.line) >= layout.lineLengths.size()) layout.lineLengths.resize(std::size_t(word.line) + 1, 0);
    layout.lineLengths[std::size_t(word.line)] += word.Need();
  }
  int index = std::max(0, cursorIndex);
  int line = 0;
  while (std::size_t(line) + 1 < layout.lineLengths.size() && index >= layout.lineLengths[std::size_t(line)]) {
    index -= layout.lineLengths[std::size_t(line)];
    ++line;
  }
  layout.cursorLine = line;
  layout.cursorColumn = index;
  layout.lastLine = std::max(line, kMultilineVisibleLines - 1);
  layout.firstLine = std::max(layout.lastLine - (kMultilineVisibleLines - 1), 0);
  return layout;
}

bool IsCursorShownAt(std::int64_t nowMs, std::int64_t lastEditMs) {
  return nowMs % 1000 > 400 || nowMs - lastEditMs < 1000;
}

}  // namespace KP4Keyboard
