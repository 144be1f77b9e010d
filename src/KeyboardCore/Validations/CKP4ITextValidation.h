#pragma once
// Judges the text being typed: the live check after every key, the final check when the user
// accepts. Both may set the buffer's valid flag and message, colour fragments and correct texts.

#include "KeyboardCore/Text/CKP4TextBuffer.h"

namespace KP4Keyboard {

class CKP4ITextValidation {
 public:
  virtual ~CKP4ITextValidation() = default;
  virtual void LiveCheck(CKP4TextBuffer& buffer) = 0;
  virtual void FinalCheck(CKP4TextBuffer& buffer) = 0;
};

// Accepts everything.
class CKP4WithoutValidation : public CKP4ITextValidation {
 public:
  void LiveCheck(CKP4TextBuffer&) override {}
  void FinalCheck(CKP4TextBuffer&) override {}
};

}  // namespace KP4Keyboard
