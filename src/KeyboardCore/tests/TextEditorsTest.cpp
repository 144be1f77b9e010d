#include <gtest/gtest.h>

#include "KeyboardCore/Editors/CKP4ReplaceTextEditor.h"
#include "KeyboardCore/tests/KeyboardTestBuffers.h"

using namespace KP4Keyboard;
using KeyboardTest::Buffer;
using KeyboardTest::Field;
using KeyboardTest::Texts;

namespace {

struct EditorCase {
  const char* name;
  int mode;
  std::vector<Field> fields;
  int current, cursor;
  std::vector<std::wstring> keys;
  std::vector<std::wstring> texts;
  int wantCurrent, wantCursor;
};

const Field kFixed{L"|", false, 1, 1};

std::vector<EditorCase> Cases() {
  return {
      {"replace appends and moves to the next field", 0, {{L"12", true, 1, 3}, kFixed, {L"7", true, 1, 3}}, 0, 2,
       {L"3"}, {L"123", L"|", L"7"}, 2, 0},
      {"replace appends in the last field and stands after it", 0, {{L"12", true, 1, 3}}, 0, 2, {L"3"}, {L"123"}, 0, 3},
      {"replace overwrites under the cursor", 0, {{L"123", true, 1, 3}}, 0, 1, {L"9"}, {L"193"}, 0, 2},
      {"typing at the end of a full field only moves on", 0, {{L"12", true, 1, 2}, {L"", true, 0, 2}}, 0, 2, {L"5"},
       {L"12", L""}, 1, 0},
      {"insert into a full field changes nothing", 1, {{L"123", true, 1, 3}}, 0, 1, {L"9"}, {L"123"}, 0, 1},
      {"insert puts the character before the cursor", 1, {{L"15", true, 1, 3}}, 0, 1, {L"2"}, {L"125"}, 0, 2},
      {"space types one blank", 1, {{L"ab", true, 0, 5}}, 0, 2, {L"space"}, {L"ab "}, 0, 3},
      {"other commands change nothing", 1, {{L"ab", true, 0, 5}}, 0, 1, {L"shift", L"esc", L"done", L"insert"},
       {L"ab"}, 0, 1},
      {"delete at the start of the first field does nothing", 0, {{L"ab", true, 0, 5}}, 0, 0, {L"delete"}, {L"ab"}, 0,
       0},
      {"delete steps back into the previous field", 0, {{L"ab", true, 0, 5}, kFixed, {L"cd", true, 0, 5}}, 2, 0,
       {L"delete"}, {L"a", L"|", L"cd"}, 0, 1},
      {"delete without step-back at a field start does nothing", 0,
       {{L"ab", true, 0, 5}, kFixed, {L"cd", true, 0, 5, L' ', false}}, 2, 0, {L"delete"}, {L"ab", L"|", L"cd"}, 2, 0},
      // Stepped back into an empty field with nothing editable before it, the cursor stands after
      // the field's last character with no character to delete: nothing is written.
      {"delete back into an empty first field writes nothing", 0, {{L"", true, 0, 5}, kFixed, {L"cd", true, 0, 5}}, 2,
       0, {L"delete"}, {L"", L"|", L"cd"}, 0, 0},
      {"delete at the minimum length writes the fill character", 0, {{L"42", true, 2, 3, L'0'}}, 0, 2, {L"delete"},
       {L"40"}, 0, 1},
      {"delete removes the character before the cursor", 1, {{L"abc", true, 0, 5}}, 0, 2, {L"delete"}, {L"ac"}, 0, 1},
      {"clear fills every field to its minimum", 0,
       {{L"7", true, 1, 3, L'0'}, kFixed, {L"12345", true, 3, 9, L'0'}}, 2, 3, {L"clear"}, {L"0", L"|", L"000"}, 0, 0},
      {"right at the end of a short last field stays", 0, {{L"ab", true, 0, 5}}, 0, 2, {L"right"}, {L"ab"}, 0, 2},
      {"left from a field start goes to the end of the previous field", 0, {{L"ab", true, 0, 5}, kFixed,
       {L"c", true, 0, 5}}, 2, 0, {L"left"}, {L"ab", L"|", L"c"}, 0, 2},
      {"left into a full field stands on its last character", 0, {{L"abc", true, 0, 3}, {L"d", true, 0, 3}}, 1, 0,
       {L"left"}, {L"abc", L"d"}, 0, 2},
  };
}

}  // namespace

TEST(TextEditorsTest, KeysChangeTheBufferAsTheUserExpects) {
  for (const EditorCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    CKP4TextBuffer buffer = Buffer(c.fields, c.current, c.cursor);
    auto editor = CreateTextEditor(c.mode);
    ASSERT_TRUE(editor);
    for (const std::wstring& key : c.keys) editor->Apply(key, buffer);
    EXPECT_EQ(Texts(buffer), c.texts);
    EXPECT_EQ(buffer.current, c.wantCurrent);
    EXPECT_EQ(buffer.cursor, c.wantCursor);
  }
}

TEST(TextEditorsTest, OnlyModesZeroAndOneHaveAnEditor) {
  EXPECT_TRUE(dynamic_cast<CKP4InsertTextEditor*>(CreateTextEditor(1).get()));
  EXPECT_FALSE(dynamic_cast<CKP4InsertTextEditor*>(CreateTextEditor(0).get()));
  EXPECT_FALSE(CreateTextEditor(2));
}

TEST(TextEditorsTest, AnEmptyBufferIgnoresEveryKey) {
  CKP4TextBuffer buffer;
  for (int mode : {0, 1}) {
    auto editor = CreateTextEditor(mode);
    for (const wchar_t* key : {L"a", L"left", L"right", L"delete", L"clear"}) editor->Apply(key, buffer);
  }
  EXPECT_EQ(buffer.Count(), 0u);
  EXPECT_EQ(buffer.cursor, 0);
}
