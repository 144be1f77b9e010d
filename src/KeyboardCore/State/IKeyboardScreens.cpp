#include "KeyboardCore/State/IKeyboardScreens.h"

namespace KP4Keyboard {

namespace {
// Constant-initialised, so a screen module's static registration may install it at any time.
IKeyboardScreens* installed = nullptr;
}  // namespace

void SetKeyboardScreens(IKeyboardScreens* screens) { installed = screens; }
IKeyboardScreens* GetKeyboardScreens() { return installed; }

}  // namespace KP4Keyboard
