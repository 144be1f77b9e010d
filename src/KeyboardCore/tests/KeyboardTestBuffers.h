#pragma once
// Small buffers for the editor and validation tables: fields written as text with their limits.

#include <string>
#include <vector>

#include "KeyboardCore/Text/CKP4TextBuffer.h"

namespace KeyboardTest {

struct Field {
  std::wstring text;
  bool editable = true;
  int minLength = 1;
  int maxLength = 1;
  wchar_t fill = L' ';
  bool stepBack = true;
};

inline KP4Keyboard::CKP4TextBuffer Buffer(const std::vector<Field>& fields, int current, int cursor) {
  KP4Keyboard::CKP4TextBuffer buffer;
  for (const Field& field : fields) {
    KP4Keyboard::CKP4TextFragment fragment;
    fragment.text = field.text;
    fragment.editable = field.editable;
    fragment.minLength = field.minLength;
    fragment.maxLength = field.maxLength;
    fragment.fill = field.fill;
    fragment.stepBack = field.stepBack;
    buffer.Append(fragment);
  }
  buffer.current = current;
  buffer.cursor = cursor;
  return buffer;
}

inline std::vector<std::wstring> Texts(const KP4Keyboard::CKP4TextBuffer& buffer) {
  std::vector<std::wstring> texts;
  for (const auto& fragment : buffer.GetFragments()) texts.push_back(fragment.text);
  return texts;
}

}  // namespace KeyboardTest
