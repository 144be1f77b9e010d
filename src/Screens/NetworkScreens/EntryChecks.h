#pragma once
// The checks a typed network value passes before it is stored: the ones the services apply when
// they start, run while the user is still on the keyboard, so a value a service would refuse is
// never stored and the user reads why.

#include <string>

#include "KeyboardCore/Validations/CKP4ITextValidation.h"

namespace NetworkScreens {

enum class EntryKind {
  None,            // the catalogue's own check
  Port,            // 1 .. 65535
  MountPoint,      // not blank, no "/", blanks or control bytes, at most 100 bytes
  CasterUser,      // no ":", blanks or control bytes
  ServerPassword,  // no blanks or control bytes (it stands in the request line)
  BoardField,      // none of , ; % @ quotes, control bytes or DEL (board command lines)
  IpAddress,       // four decimal parts 0 .. 255 (it stands in a port address between colons)
};

// Empty when the text may be stored; otherwise the message that says why not (untranslated;
// the keyboard shows it translated in the context "Network Services").
std::wstring CheckEntry(EntryKind kind, const std::wstring& text);

// The keyboard's form: the final check refuses with the message of CheckEntry.
class EntryValidation final : public KP4Keyboard::CKP4ITextValidation {
 public:
  explicit EntryValidation(EntryKind kind) : kind_(kind) {}
  void LiveCheck(KP4Keyboard::CKP4TextBuffer&) override {}
  void FinalCheck(KP4Keyboard::CKP4TextBuffer& buffer) override;

 private:
  EntryKind kind_;
};

}  // namespace NetworkScreens
