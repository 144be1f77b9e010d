#pragma once
// What a key does to the text: an editor applies one key id to the buffer. Single characters are
// typed; longer ids are the editing commands ("left", "right", "delete", "clear", "space").

#include <memory>
#include <string>

#include "KeyboardCore/Text/CKP4TextBuffer.h"

namespace KP4Keyboard {

class CKP4ITextEditor {
 public:
  virtual ~CKP4ITextEditor() = default;
  // Never fails: ids it does not know leave the buffer unchanged.
  virtual void Apply(const std::wstring& keyId, CKP4TextBuffer& buffer) = 0;
};

// 0 the overwriting editor, 1 the inserting one, anything else none.
std::unique_ptr<CKP4ITextEditor> CreateTextEditor(int mode);

// The cursor steps of both editors; each answers whether the cursor moved.
bool MoveCursorLeft(CKP4TextBuffer& buffer);
bool MoveCursorRight(CKP4TextBuffer& buffer);

}  // namespace KP4Keyboard
