#pragma once
// The one-line output: the fragments in whole cells, each after the one before or at its own
// column (never moved back), and the cursor: a grey block with "_" when overwriting, a blinking
// bar when inserting, none for any other style.

#include "Screens/Keyboard/Screens/CKP4OutputControls.h"

namespace KP4Keyboard {

class CKP4StandardOutputControl : public CKP4BaseOutputControl {
 public:
  using CKP4BaseOutputControl::CKP4BaseOutputControl;

 protected:
  void DrawText(const CKP4TextBuffer& buffer) override;
};

}  // namespace KP4Keyboard
