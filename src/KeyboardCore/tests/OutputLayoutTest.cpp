// Where the output controls put the text: fragments in whole cells with the cursor's own cell,
// the multi-line wrap with its cut words and empty words, the scrolling to the cursor, a caption
// too wide for line 0, and the cursor's blink.

#include <gtest/gtest.h>

#include "KeyboardCore/Text/OutputLayout.h"

using namespace KP4Keyboard;

namespace {

CKP4TextFragment Fragment(const std::wstring& text, int widthMode = 1, bool flowing = true, int column = 0) {
  CKP4TextFragment fragment;
  fragment.text = text;
  fragment.widthMode = widthMode;
  fragment.flowing = flowing;
  fragment.column = column;
  fragment.maxLength = 4;
  return fragment;
}

// Ten pixels a character on a ten-pixel cell, unless the text says otherwise.
float Measure(const CKP4TextFragment& fragment) {
  if (fragment.text == L"wide") return 102.0f;
  if (fragment.text == L"even") return 100.0f;
  return 10.0f * float(fragment.text.size());
}

CKP4TextBuffer Buffer(std::initializer_list<CKP4TextFragment> fragments, int current, int cursor) {
  CKP4TextBuffer buffer;
  buffer.Reset(10);
  for (const CKP4TextFragment& fragment : fragments) buffer.Append(fragment);
  buffer.current = current;
  buffer.cursor = cursor;
  return buffer;
}

TEST(OutputLayoutTest, FragmentsTakeWholeCellsAndTheCursorAfterTheTextTakesOneMore) {
  struct Case {
    const char* name;
    CKP4TextBuffer buffer;
    std::vector<int> columns;
    int cursorColumn;
  };
  CKP4TextFragment counted = Fragment(L"wide");
  counted.countCharacters = true;
  const Case cases[] = {
      {"10.2 cells take 11", Buffer({Fragment(L"wide"), Fragment(L"x")}, 1, 0), {0, 11}, 11},
      {"10.0 cells take 10", Buffer({Fragment(L"even"), Fragment(L"x")}, 1, 0), {0, 10}, 10},
      {"counted characters", Buffer({counted, Fragment(L"x")}, 1, 0), {0, 4}, 4},
      {"cursor after the text", Buffer({Fragment(L"ab"), Fragment(L"x")}, 0, 2), {0, 3}, 2},
      {"cursor inside the text", Buffer({Fragment(L"ab"), Fragment(L"x")}, 0, 1), {0, 2}, 1},
      {"fixed width", Buffer({Fragment(L"a", 0), Fragment(L"x")}, 1, 1), {0, 4}, 5},
      {"no width", Buffer({Fragment(L"abc", 2), Fragment(L"x")}, 1, 0), {0, 0}, 0},
      {"a column ahead is taken", Buffer({Fragment(L"ab"), Fragment(L"x", 1, false, 6)}, 1, 0), {0, 6}, 6},
      {"a column behind is not", Buffer({Fragment(L"abcd"), Fragment(L"x", 1, false, 1)}, 1, 0), {0, 4}, 4},
      {"no fragment holds the cursor", Buffer({Fragment(L"ab")}, 3, 0), {0}, -1},
  };
  for (const Case& c : cases) {
    const StandardLayout layout = LayOutStandard(c.buffer, &Measure);
    EXPECT_EQ(layout.columns, c.columns) << c.name;
    EXPECT_EQ(layout.cursorColumn, c.cursorColumn) << c.name;
  }
}

std::vector<std::wstring> Texts(const std::vector<WrappedWord>& words) {
  std::vector<std::wstring> texts;
  for (const WrappedWord& word : words) texts.push_back(word.text + (word.spaceAfter ? L"_" : L""));
  return texts;
}

TEST(OutputLayoutTest, WordsEndAtSpacesOrAreCutAtTheLimit) {
  EXPECT_EQ(Texts(SplitWords(L"ab cd", 51, 51)), (std::vector<std::wstring>{L"ab_", L"cd_"}));
  EXPECT_EQ(Texts(SplitWords(L"a  b", 51, 51)), (std::vector<std::wstring>{L"a_", L"_", L"b_"}))
      << "two spaces leave an empty word of one cell";
  EXPECT_EQ(Texts(SplitWords(L"abcdefg", 5, 3)), (std::vector<std::wstring>{L"abc", L"defg_"}));
  EXPECT_EQ(Texts(SplitWords(L"", 51, 51)), (std::vector<std::wstring>{L"_"}));
}

TEST(OutputLayoutTest, ALongFirstWordIsCutOnLineZeroAndGoesOnWithoutASpace) {
  const std::wstring text = std::wstring(60, L'x');
  const MultilineLayout layout = LayOutMultiline(text, 10, 0);
  ASSERT_EQ(layout.words.size(), 2u);
  EXPECT_EQ(layout.words[0].text.size(), 41u);
  EXPECT_FALSE(layout.words[0].spaceAfter);
  EXPECT_EQ(layout.words[0].line, 0);
  EXPECT_EQ(layout.words[1].line, 1);
  EXPECT_EQ(layout.words[1].column, 0);
  EXPECT_EQ(layout.lineLengths, (std::vector<int>{41, 20}));
}

TEST(OutputLayoutTest, TheShownLinesFollowTheCursor) {
  // Five lines of one 50-letter word each (51 cells with its space).
  std::wstring text;
  for (int line = 0; line < 5; ++line) text += std::wstring(50, wchar_t(L'a' + line)) + L" ";
  text.pop_back();
  struct Case {
    int cursor, line, column, first, last;
  };
  const Case cases[] = {{0, 0, 0, 0, 3}, {50, 0, 50, 0, 3}, {51, 1, 0, 0, 3}, {160, 3, 7, 0, 3},
                        {204, 4, 0, 1, 4}, {254, 4, 50, 1, 4}};
  for (const Case& c : cases) {
    const MultilineLayout layout = LayOutMultiline(text, 0, c.cursor);
    EXPECT_EQ(layout.cursorLine, c.line) << c.cursor;
    EXPECT_EQ(layout.cursorColumn, c.column) << c.cursor;
    EXPECT_EQ(layout.firstLine, c.first) << c.cursor;
    EXPECT_EQ(layout.lastLine, c.last) << c.cursor;
  }
}

TEST(OutputLayoutTest, ACaptionOfFiftyOneCellsOrMoreIsCutSoTheWrapEnds) {
  for (int caption : {50, 51, 80}) {
    const MultilineLayout layout = LayOutMultiline(std::wstring(120, L'q'), caption, 0);
    EXPECT_EQ(layout.captionCells, std::min(caption, 50)) << caption;
    ASSERT_FALSE(layout.words.empty());
    EXPECT_EQ(layout.words[0].text.size(), 1u) << "line 0 keeps one cell";
    EXPECT_EQ(layout.words[0].line, 0);
    for (const WrappedWord& word : layout.words) EXPECT_LE(word.column + word.Need(), 51);
  }
}

TEST(OutputLayoutTest, TheCursorShowsSixHundredMillisecondsASecondOrRightAfterAnEdit) {
  EXPECT_FALSE(IsCursorShownAt(5400, 0));
  EXPECT_TRUE(IsCursorShownAt(5401, 0));
  EXPECT_TRUE(IsCursorShownAt(5999, 0));
  EXPECT_FALSE(IsCursorShownAt(6000, 0));
  EXPECT_TRUE(IsCursorShownAt(6000, 5001)) << "steady for a second after an edit";
  EXPECT_FALSE(IsCursorShownAt(6000, 5000));
}

}  // namespace
