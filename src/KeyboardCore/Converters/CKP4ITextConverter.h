#pragma once
// Knows the type of the edited value and where it lives: fills the buffer from the stored value,
// stores the value the buffer holds, and reads or writes the stored value as plain text.

#include <string>

#include "KeyboardCore/Text/CKP4TextBuffer.h"

namespace KP4Keyboard {

class CKP4ITextConverter {
 public:
  virtual ~CKP4ITextConverter() = default;
  virtual void Fill(CKP4TextBuffer& buffer) = 0;
  virtual void Apply(const CKP4TextBuffer& buffer) = 0;
  virtual std::wstring GetValueText() = 0;
  virtual void SetValueText(const std::wstring& text) = 0;
  // Fills the buffer as Fill does, from the given text in place of the stored value, so that a
  // text from outside is judged before anything is written. False when the text is no value of
  // this kind (the buffer then shows what Fill shows for such a stored text).
  virtual bool FillFromText(CKP4TextBuffer& buffer, const std::wstring& text) = 0;
};

// The default of a request that brings none: shows nothing, stores nothing.
class CKP4IdleConverter : public CKP4ITextConverter {
 public:
  void Fill(CKP4TextBuffer&) override {}
  void Apply(const CKP4TextBuffer&) override {}
  std::wstring GetValueText() override { return std::wstring(); }
  void SetValueText(const std::wstring&) override {}
  bool FillFromText(CKP4TextBuffer&, const std::wstring&) override { return false; }
};

}  // namespace KP4Keyboard
