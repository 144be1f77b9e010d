#include "KeyboardCore/Editors/CKP4ReplaceTextEditor.h"

namespace KP4Keyboard {
namespace {

int Length(const CKP4TextFragment& fragment) { return int(fragment.text.size()); }

void DeleteBackwards(CKP4TextBuffer& buffer) {
  CKP4TextFragment* f = buffer.Current();
  if (!f) return;
  if (buffer.cursor == 0 && !f->stepBack) return;
  if (!MoveCursorLeft(buffer)) return;
  CKP4TextFragment* g = buffer.Current();
  if (buffer.cursor >= Length(*g) && !MoveCursorLeft(buffer)) return;
  g = buffer.Current();
  const std::size_t q = std::size_t(buffer.cursor);
  if (q >= g->text.size()) return;
  if (Length(*g) > g->minLength) {
    g->text.erase(q, 1);
  } else {
    g->text[q] = g->fill;
  }
}

void ClearAll(CKP4TextBuffer& buffer) {
  int first = -1;
  for (std::size_t i = 0; i < buffer.Count(); ++i) {
    CKP4TextFragment& fragment = buffer.At(i);
    if (!fragment.editable) continue;
    fragment.text.assign(std::size_t(fragment.minLength > 0 ? fragment.minLength : 0), fragment.fill);
    if (first < 0) first = int(i);
  }
  if (first >= 0) buffer.current = first;
  buffer.cursor = 0;
}

}  // namespace

std::unique_ptr<CKP4ITextEditor> CreateTextEditor(int mode) {
  if (mode == 0) return std::make_unique<CKP4ReplaceTextEditor>();
  if (mode == 1) return std::make_unique<CKP4InsertTextEditor>();
  return nullptr;
}

bool MoveCursorLeft(CKP4TextBuffer& buffer) {
  if (buffer.cursor > 0) {
    --buffer.cursor;
    return true;
  }
  for (int e = buffer.current - 1; e >= 0; --e) {
    if (std::size_t(e) >= buffer.Count()) continue;
    const CKP4TextFragment& fragment = buffer.At(std::size_t(e));
    if (!fragment.editable) continue;
    buffer.current = e;
    buffer.cursor = std::min(fragment.maxLength - 1, Length(fragment));
    if (buffer.cursor < 0) buffer.cursor = 0;
    return true;
  }
  return false;
}

bool MoveCursorRight(CKP4TextBuffer& buffer) {
  const CKP4TextFragment* f = buffer.Current();
  if (!f) return false;
  const int p = buffer.cursor;
  const int m = f->maxLength;
  const int n = Length(*f);
  if (p == m - 1 || p == n) {
    for (std::size_t i = std::size_t(buffer.current) + 1; i < buffer.Count(); ++i) {
      if (!buffer.At(i).editable) continue;
      buffer.current = int(i);
      buffer.cursor = 0;
      return true;
    }
    if (p < m && p < n) {
      ++buffer.cursor;
      return true;
    }
    return false;
  }
  if (p < m - 1) {
    ++buffer.cursor;
    return true;
  }
  return false;
}

void CKP4ReplaceTextEditor::Apply(const std::wstring& keyId, CKP4TextBuffer& buffer) {
  const std::wstring key = Typed(keyId);
  if (key.size() == 1) {
    CKP4TextFragment* f = buffer.Current();
    if (!f) return;
    const std::size_t p = std::size_t(buffer.cursor);
    if (p < f->text.size()) {
      f->text[p] = key[0];
    } else if (Length(*f) < f->maxLength) {
      f->text += key[0];
    }
    MoveCursorRight(buffer);
  } else if (key == L"left") {
    MoveCursorLeft(buffer);
  } else if (key == L"right") {
    MoveCursorRight(buffer);
  } else if (key == L"delete") {
    DeleteBackwards(buffer);
  } else if (key == L"clear") {
    ClearAll(buffer);
  }
}

void CKP4InsertTextEditor::Apply(const std::wstring& keyId, CKP4TextBuffer& buffer) {
  const std::wstring key = Typed(keyId);
  if (key.size() != 1) return CKP4ReplaceTextEditor::Apply(keyId, buffer);
  CKP4TextFragment* f = buffer.Current();
  if (!f || Length(*f) >= f->maxLength) return;
  const std::size_t p = std::min(std::size_t(buffer.cursor < 0 ? 0 : buffer.cursor), f->text.size());
  f->text.insert(p, 1, key[0]);
  MoveCursorRight(buffer);
}

}  // namespace KP4Keyboard
