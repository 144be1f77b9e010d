#pragma once
// Typing overwrites the character under the cursor (or appends while the fragment has room);
// "delete" removes backwards but never below a fragment's minimum length, where it writes the
// fill character instead; "clear" resets every field to its minimum of fill characters.

#include "KeyboardCore/Editors/CKP4ITextEditor.h"

namespace KP4Keyboard {

class CKP4ReplaceTextEditor : public CKP4ITextEditor {
 public:
  void Apply(const std::wstring& keyId, CKP4TextBuffer& buffer) override;

 protected:
  // "space" is one blank; every key id is turned to the text the editors work with.
  static std::wstring Typed(const std::wstring& keyId) { return keyId == L"space" ? std::wstring(L" ") : keyId; }
};

class CKP4InsertTextEditor : public CKP4ReplaceTextEditor {
 public:
  // Characters go in before the cursor while the fragment has room; commands as the replace editor.
  void Apply(const std::wstring& keyId, CKP4TextBuffer& buffer) override;
};

}  // namespace KP4Keyboard
