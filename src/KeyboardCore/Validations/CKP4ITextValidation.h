#pragma once
// Judges the text being typed: the live check after every key, the final check when the user
// accepts. Both may set the buffer's valid flag and message, colour fragments and correct texts.

#include "KeyboardCore/Text/CKP4TextBuffer.h"

namespace KP4Keyboard {

// No virtual destructor: a validation is made for its own class (std::make_shared of the concrete
// class) and that shared pointer destroys it, also after conversion to the interface. Deleting
// through the interface does not compile.
class CKP4ITextValidation {
 public:
  virtual void LiveCheck(CKP4TextBuffer& buffer) = 0;
  virtual void FinalCheck(CKP4TextBuffer& buffer) = 0;

 protected:
  ~CKP4ITextValidation() = default;
};

// Accepts everything. The validations are owned by shared pointers of their own class, and the
// checks derive from this one: its destructor is the virtual one, the interface's stays protected.
class CKP4WithoutValidation : public CKP4ITextValidation {
 public:
  virtual ~CKP4WithoutValidation() = default;
  void LiveCheck(CKP4TextBuffer&) override {}
  void FinalCheck(CKP4TextBuffer&) override {}
};

}  // namespace KP4Keyboard
