#pragma once
// The multi-line output: the caption, then the text wrapped over lines of 51 cells (the caption
// takes its cells of line 0), four lines at a time, scrolled so the cursor's line is shown; the
// cursor is a blinking bar whatever the editing mode.

#include "Screens/Keyboard/Screens/CKP4OutputControls.h"

namespace KP4Keyboard {

class CKP4MultilineOutputControl : public CKP4BaseOutputControl {
 public:
  static constexpr float kLineHeight = 29.0f;

  using CKP4BaseOutputControl::CKP4BaseOutputControl;

 protected:
  void DrawText(const CKP4TextBuffer& buffer) override;
};

}  // namespace KP4Keyboard
