#include "Platform/kp4_wince/DesktopKeypad.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include "Platform/kp4_wince/KeyHandling.h"

namespace AppStartup {

X11KeyTable DesktopKeypad() {
  constexpr unsigned kNone = 0, kControl = X11KeyBinding::kControl;
  X11KeyTable table;
  table.bindings = {
      // Escape only leaves the screen, as the device's left soft key ("Back" on most screens)
      // does; ending the program takes a deliberate chord.
      {XK_q, kControl, kKeyExit},
      {XK_Home, kNone, kKeyHome},
      // F1 to F5 are labelled on the device's short keypad as they are here.
      {XK_F1, kNone, kKeyActions},
      {XK_F2, kNone, kKeyMap},
      {XK_F3, kNone, kKeyVolumeUp},
      {XF86XK_AudioRaiseVolume, kNone, kKeyVolumeUp},
      {XK_F4, kNone, kKeyVolumeDown},
      {XF86XK_AudioLowerVolume, kNone, kKeyVolumeDown},
      {XK_F5, kNone, kKeyScreenshot},
      {XK_Print, kNone, kKeyScreenshot},
      {XK_F6, kNone, kKeyToggleActionScreens},
      {XK_F7, kNone, kKeyLeftButton},
      {XK_Escape, kNone, kKeyLeftButton},
      {XK_F8, kNone, kKeyRightButton},
      {XK_F9, kNone, kKeyBacklight},
      {XK_F11, kNone, kKeyAutoTestFrames},
      {XK_F12, kNone, kKeyPowerOff},
      {XK_1, kControl, kKeyUhfTest1},
      {XK_2, kControl, kKeyUhfTest2},
      {XK_3, kControl, kKeyUhfTest3},
  };
  table.closeKeyIdentifier = kKeyExit;
  return table;
}

}  // namespace AppStartup
